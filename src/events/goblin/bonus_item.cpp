/*
 * Draws the prize of a can bet by laying the shares end to end and finding where one random number
 * from 0 to 1 falls. The rare items come first, then the ordinary prizes in table order, and plain
 * mana takes what is left. The pet's buffs widen the shares of golden mana and duds, which leaves
 * less for plain mana.
 */
#include "events/goblin/bonus_item.h"

#include <utility>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/prefeb_list.h"
#include "events/goblin/rare_item.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

// By BonusItem.
constexpr std::string_view kResources[] = {
    PrefebList::TgItem_Fail,       PrefebList::TgItem_GoldMana, PrefebList::TgItem_Manax5,
    PrefebList::TgItem_Manax2,     PrefebList::TgItem_Mana,     PrefebList::TgItem_Coin,
    PrefebList::TgItem_GoldManax5, PrefebList::TgItem_Manax10};

// The buff is a fraction added to 1: 0.5 multiplies the share by 1.5, and 0 leaves it as it is.
float GetGoldenManaBuff() {
  return 1 + GameSave().GetGoldenManaBuffByPet();
}

float GetFailBuff() {
  return 1 + GameSave().GetFailBuffByPet();
}

}  // namespace

std::string BetPrize::Resource() const {
  return isRareItem ? RareItem::GetSeletedItem(itemIdx) : std::string(kResources[itemIdx]);
}

BetPrize DrawBetPrize() {
  using enum BonusItem;
  // If the shares ever add up to more than 1, the entries at the end lose their chance first.
  const std::pair<BonusItem, float> shares[] = {
      {GOLDMANAx5, Config::TREASURE_GOBLIN_BONUS_GOLDMANA_X5 * GetGoldenManaBuff()},
      {MANAx10, Config::TREASURE_GOBLIN_BONUS_MANA_X10},
      {GOLDMANA, Config::TREASURE_GOBLIN_BONUS_GOLDMANA * GetGoldenManaBuff()},
      {MANAx5, Config::TREASURE_GOBLIN_BONUS_MANA_X5},
      {MANAx2, Config::TREASURE_GOBLIN_BONUS_MANA_X2},
      {FAIL, Config::TREASURE_GOBLIN_BONUS_FAIL * GetFailBuff()},
      {COIN, Config::TREASURE_GOBLIN_BONUS_COIN},
  };

  const float draw = Random().Range(0.0f, 1.0f);
  // With a rare share of 0.1 and a first entry of 0.05, a draw of 0.12 is no rare item but is
  // below 0.15, so it wins GOLDMANAx5.
  float threshold = Config::GetFinalRareItemDrop();
  if (draw < threshold) return {.isRareItem = true, .itemIdx = RareItem::GetItemIdxAll()};
  for (const auto& [item, share] : shares) {
    threshold += share;
    if (draw < threshold) return {.itemIdx = static_cast<int>(item)};
  }
  // MANA has no entry in the table because it is the prize for a draw beyond all the shares.
  return {.itemIdx = static_cast<int>(MANA)};
}

}  // namespace drovik
