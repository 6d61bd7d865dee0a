#pragma once

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace drovik {

class Image;
class ScrollView;
class Text;

// A row of tabs over one scroll view, each with a page of its own and a red dot.
class NaviButtons final : public Component {
 public:
  struct Tab {
    Ref<Object> panel;
    Ref<Text> text;
    Ref<Image> image;
    Ref<Object> mark;
  };

  Wire<ScrollView> _scrollRect;
  std::vector<Tab> tabs;
  Color _btnImgActiveTrueColor;
  Color _btnImgActiveFalseColor;
  Color _btnTxtActiveTrueColor;
  Color _btnTxtActiveFalseColor;
  int currentBtnNum = 0;

  // Dresses it as open or closed, so the colours must be set first.
  void AddTab(const Tab& tab);
  void OnBtnClick(int btnNum);
  void MarkOn(int btnNum) { tabs[btnNum].mark->Show(); }
  void MarkOff(int btnNum) { tabs[btnNum].mark->Hide(); }

 private:
  void Dress(const Tab& tab, bool open) const;
};

}  // namespace drovik
