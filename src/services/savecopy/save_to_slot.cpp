/*
 * Copies the keys marked Everywhere between their live names and their names for one slot, each
 * within its own store. Saving writes the copies directly and moves the synced mark here, while
 * loading only gathers a list of changes and leaves the writing to the scene reload. The synced
 * row takes its gold from the running game, since its stored copy lags behind.
 */
#include "services/savecopy/save_to_slot.h"

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/engine/services.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/savecopy/key_table.h"
#include "services/savecopy/option.h"
#include "services/savecopy/restore.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr Color kSyncedRow = Color::Hex(0xa0ffa0);
constexpr Color kOtherRow = Color::Hex(0xe6e6e6);

}  // namespace

void SaveToSlot::OnClickSave() {
  PlayEffect("ButtonClick");
  OptScript->OpenConfirmWin(slotNum);
}

void SaveToSlot::OnClickLoad() {
  PlayEffect("ButtonClick");
  Load();
}

void SaveToSlot::Save() {
  WriteOutProgress();
  PlainStore().SetInt(SAVE_SYNC_SLOT, slotNum);
  for (const ProgressKey& key : KeyTable()) {
    if (key.use != ProgressKey::Use::Everywhere) continue;
    Store& store = StoreOf(key.store);
    store.Set(GetSlotCode(key.name, slotNum), ReadLike(store, key.name, key.zero));
  }
  PlainStore().Flush();
  // The row that was synced until now changes too, so redrawing this one alone would not do.
  OptScript->RefreshSlots();
}

void SaveToSlot::Load() {
  // The game being left goes to its own slot first, because the reload replaces the live keys. It
  // has to precede the reads below, which would otherwise miss it if this slot is the synced one.
  OptScript->SaveDateToMem();
  // The mark travels with the copied keys. Set here at once, it would tie the old game to this
  // slot until the reload.
  std::vector<StoredEntry> changes{{StoreId::Plain, std::string(SAVE_SYNC_SLOT), slotNum}};
  for (const ProgressKey& key : KeyTable()) {
    if (key.use != ProgressKey::Use::Everywhere) continue;
    const std::string copy = GetSlotCode(key.name, slotNum);
    changes.push_back({key.store, key.name, ReadLike(StoreOf(key.store), copy, key.slot_default)});
  }
  RestoreAndReload(std::move(changes));
}

void SaveToSlot::Refresh() {
  slotNumTxt->SetText(std::to_string(slotNum + 1));
  isSyncedSlot = PlainStore().GetInt(SAVE_SYNC_SLOT) == slotNum;
  saveBtn->SetShown(!isSyncedSlot);
  loadBtn->SetShown(!isSyncedSlot);
  autoSaveMsg->SetShown(isSyncedSlot);
  object().Get<Image>()->color = isSyncedSlot ? kSyncedRow : kOtherRow;
  if (isSyncedSlot) slotNumTxt->color = kBlack;
  loadBtn->SetInteractable(HoldsAGame());
  UpdateMsg();
}

void SaveToSlot::UpdateMsg() {
  msg->SetText(GoldText(isSyncedSlot ? Game().click->totalGold : SlotGold()) + " " + Tr("U465"));
}

float SaveToSlot::SlotGold() const {
  return PlainStore().GetFloat(GetSlotCode("gold", slotNum));
}

// Gold alone would not tell: a game that was left just after a revival has none.
bool SaveToSlot::HoldsAGame() const {
  return SlotGold() > 1 || PlainStore().GetInt(GetSlotCode("ceocount", slotNum)) > 0 ||
         SecondStore().GetInt(GetSlotCode("ReviveCount", slotNum)) > 0;
}

}  // namespace drovik
