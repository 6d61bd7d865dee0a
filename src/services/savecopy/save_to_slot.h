#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Button;
class Option;
class Text;

// The row of one save slot; its object has the row's background image. The live game belongs to
// one slot, the synced one, and is written there whenever the player turns to another.
class SaveToSlot final : public Component {
 public:
  explicit SaveToSlot(int slot) : slotNum(slot) {}

  Wire<Text> slotNumTxt;
  Wire<Text> msg;  // the slot's gold
  Wire<Object> autoSaveMsg;
  Wire<Button> saveBtn;
  Wire<Button> loadBtn;
  Wire<Option> OptScript;

  void OnClickSave();
  void OnClickLoad();
  // Copies the live game here, and makes this the synced slot.
  void Save();
  // Makes this slot the live game, by way of a scene reload.
  void Load();
  void Refresh();

 private:
  void OnStart() override { Refresh(); }
  void OnFrame() override { UpdateMsg(); }
  void UpdateMsg();
  float SlotGold() const;
  bool HoldsAGame() const;

  int slotNum;
  bool isSyncedSlot = false;
};

}  // namespace drovik
