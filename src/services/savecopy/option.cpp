/*
 * Saves the live game to a slot that the player picks and confirms, after first updating the slot
 * to which the game already belongs.
 */
#include "services/savecopy/option.h"

#include "core/sound_manager.h"
#include "platform/engine/services.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "services/savecopy/save_to_slot.h"

namespace drovik {

void Option::OpenConfirmWin(int selectSlotIdx) {
  chosen_slot_ = selectSlotIdx;
  confirmSaveTxt->SetText('"' + Replace(Tr("P68"), "#", std::to_string(selectSlotIdx + 1)) + '"');
  comfirmWin->Show();
}

void Option::OnClickSaveOK() {
  PlayEffect("ButtonClick");
  SaveDateToMem();
  saveSlots[chosen_slot_]->Save();
  CloseConfirmWin();
}

void Option::OnClickClose() {
  PlayEffect("ButtonClick");
  object().Destroy();
}

void Option::SaveDateToMem() {
  const int synced = PlainStore().GetInt(SAVE_SYNC_SLOT);
  // A stored number outside 0 to 3 matches no slot, so nothing is saved for it.
  if (synced >= 0 && synced < TOTAL_SLOT_NUM) saveSlots[synced]->Save();
}

void Option::RefreshSlots() {
  for (const Wire<SaveToSlot>& slot : saveSlots) slot->Refresh();
}

}  // namespace drovik
