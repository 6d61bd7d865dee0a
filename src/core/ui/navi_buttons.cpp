/*
 * Keeps one tab of a row open: AddTab dresses each as it is added, and OnBtnClick moves the open
 * state to another.
 */
#include "core/ui/navi_buttons.h"

#include "platform/engine/services.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr float kOpenFontSize = 28;
constexpr float kClosedFontSize = 18;

}  // namespace

void NaviButtons::AddTab(const Tab& tab) {
  // The size before the push is the new tab's index, so the tab numbered currentBtnNum starts
  // open.
  Dress(tab, std::ssize(tabs) == currentBtnNum);
  tabs.push_back(tab);
}

void NaviButtons::OnBtnClick(int btnNum) {
  if (btnNum == currentBtnNum) return;
  if (btnNum < 0 || btnNum >= std::ssize(tabs)) {
    Log("Wrong Value");
    return;
  }
  currentBtnNum = btnNum;
  for (const Tab& tab : tabs) Dress(tab, false);
  // Dressed last, so that its panel ends up shown even if another tab shares it.
  Dress(tabs[btnNum], true);
  MarkOff(btnNum);
}

void NaviButtons::Dress(const Tab& tab, bool open) const {
  if (open) _scrollRect->SetContent(*tab.panel);
  tab.panel->SetShown(open);
  tab.image->color = open ? _btnImgActiveTrueColor : _btnImgActiveFalseColor;
  tab.text->color = open ? _btnTxtActiveTrueColor : _btnTxtActiveFalseColor;
  tab.text->SetTypeface(open ? Typeface::Bold : Typeface::Regular);
  tab.text->SetFontSize(open ? kOpenFontSize : kClosedFontSize);
}

}  // namespace drovik
