/*
 * Gives the rare item of a bonus treasure level through the three cans. DrawContents keeps the
 * prize's id in itemIdx, and EndOpenCan grants that same id, so the player receives the item that
 * the can showed.
 */
#include "events/goblin/tr_lv_up_msg.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/goblin/rare_item.h"
#include "platform/engine/services.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

// What the cans may hold, by RareItem::GetMode.
constexpr std::string_view DETAIL_MSG[] = {"U310", "U311", "U312", "U313", "U314"};

}  // namespace

void TrLvUpMsg::OnCreate() {
  lvMsg->SetText(Replace(Tr("U309"), "#", std::to_string(GameSave().tr_level)));
  // GetMode returns 0 to 4, which the five texts just cover; a further mode would need its own
  // text.
  detailMsg1->SetText(Tr(DETAIL_MSG[RareItem::GetMode()]));
}

ThreeCanPopup::Contents TrLvUpMsg::DrawContents() {
  itemIdx = RareItem::GetItemIdx(false);
  Contents contents{.prize = RareItem::GetSeletedItem(itemIdx)};
  for (std::string& decoy : contents.decoys) {
    // Decoys follow the same draw as the prize and may even equal it, but their ids are not kept,
    // so they are never granted.
    decoy = RareItem::GetSeletedItem(RareItem::GetItemIdx(false));
  }
  return contents;
}

void TrLvUpMsg::EndOpenCan() {
  PlayEffect("Reward");
  resultMsg->SetText(RareItem::GetRareItem(itemIdx));
  closeBtn->Hide();
  afterOpenBox->Show();
}

void TrLvUpMsg::OnClickInven() {
  // The usual close comes first, so the goblin's countdown also restarts when the player leaves
  // for the inventory.
  OnClickClose();
  Game().ObjMgr().ShowMessage(PrefebList::Inventory);
}

}  // namespace drovik
