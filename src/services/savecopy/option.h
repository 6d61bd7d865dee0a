#pragma once

#include <array>

#include "platform/engine/component.h"
#include "services/savecopy/key_table.h"

namespace drovik {

class SaveToSlot;
class Text;

// The popup of the save copies: four slots, and the question before one of them is overwritten.
class Option final : public Component {
 public:
  Wire<Object> comfirmWin;
  std::array<Wire<SaveToSlot>, TOTAL_SLOT_NUM> saveSlots;
  Wire<Text> confirmSaveTxt;

  void OpenConfirmWin(int selectSlotIdx);
  void CloseConfirmWin() { comfirmWin->Hide(); }
  void OnClickSaveOK();
  void OnClickClose();
  // Writes the live game into the synced slot, if there is one.
  void SaveDateToMem();
  void RefreshSlots();

 private:
  int chosen_slot_ = 0;
};

}  // namespace drovik
