#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace drovik {

class Text;

// A paged dialogue: each page has a picture, a speaker and a line. The lines are the terms `_id` +
// 1, 2, ...; a subclass says who speaks each and which picture goes with it.
class Cartoon : public Component {
 public:
  static constexpr int kBlackPicture = 100;

  std::string _id;
  int _pageCount = 0;        // one more than the number of pages
  Wire<Object> img_picture;  // the page's picture is made under it
  Wire<Text> txt_characterName;
  Wire<Text> txt_dialogue;
  Wire<Object> obj_blackText;
  Wire<Object> obj_btns;
  Wire<Object> obj_btnPrev;
  Wire<Object> obj_btnCancel;
  Template _black;
  std::vector<Template> _pictures;  // picture indexes count from 1
  Event<int> pageShown;

  void ShowPage(int pageIndex);
  void Previous();
  void Next();
  void CartoonClose() { Hide(); }

 protected:
  // These append one entry per page.
  virtual void SetName() = 0;
  virtual void SetBG() = 0;

  std::vector<int> _pictureIndexs;
  std::vector<std::string> _characters;

 private:
  void OnCreate() override;
  void OnEnable() override;
  int LastPage() const { return _pageCount - 2; }

  int _pageIndex = 0;
  std::vector<std::string> _dialogues;
  Ref<Object> picture_;
};

}  // namespace drovik
