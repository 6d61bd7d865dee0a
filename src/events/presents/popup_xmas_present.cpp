/*
 * Leads from the offer through one or two windows to the present. "Yes" reaches GetPresent at once
 * and "no" by way of confirmWin2, and a stored flag stops the offer at later starts.
 */
#include "events/presents/popup_xmas_present.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "platform/engine/services.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kGoldenMana = 5;
constexpr float kThanksSeconds = 2;

}  // namespace

void PopupXmasPresent::OnStart() {
  popupImg->SetShown(PlainStore().GetInt(EVT_CODE) == 0);
}

// False for a moment inside GetPresent, when the last question is hidden and the thanks are not
// yet shown.
bool PopupXmasPresent::IsUnderway() const {
  return popupImg->IsShown() || confirmWin1->IsShown() || confirmWin2->IsShown() ||
         getMsg->IsShown();
}

void PopupXmasPresent::OnClickGetPresent() {
  popupImg->Hide();
  confirmWin1->Show();
}

void PopupXmasPresent::OnClickYes() {
  confirmWin1->Hide();
  GetPresent();
}

void PopupXmasPresent::OnClickNo() {
  confirmWin1->Hide();
  confirmWin2->Show();
}

void PopupXmasPresent::OnClickConfirm() {
  confirmWin2->Hide();
  GetPresent();
}

// Does not look at the flag itself, so callers hide their window first.
void PopupXmasPresent::GetPresent() {
  Game().click->AddCashsuper(kGoldenMana);
  PlainStore().SetInt(EVT_CODE, 1);
  GameSave().SaveData();
  PlayEffect("Reward");
  getMsg->Show();
  CallAfter(kThanksSeconds, [this] { CloseGetMsg(); });
}

}  // namespace drovik
