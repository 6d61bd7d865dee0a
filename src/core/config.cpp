#include "core/config.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"

namespace drovik::Config {
namespace {

// From this treasure level on, levels take longer and rare items grow likelier.
constexpr int kVeteranLevel = 30;
constexpr int kFirstRareItemLevel = 2;

}  // namespace

Variables& Live() {
  return RunState<Variables>();
}

float GetTrBonusRate() {
  const int percent = SaturatingAdd(TREASURE_GOBLIN_ENDING_BONUS_RATE, GameSave().tr_level);
  return static_cast<float>(std::min(percent, 100)) / 100;
}

int GetTrExpLvUp(int level) {
  if (level <= kVeteranLevel) return TREASURE_GOBLIN_EXP_1;
  return Truncate(Pow(static_cast<float>(level - RARE_ITEM_DROP_RATE_ADD_SECTION),
                      RARE_ITEM_DROP_RATE_ADD_OFFSET));
}

float GetRareItemDropAdd() {
  const int level = GameSave().tr_level;
  if (level < kVeteranLevel) return 0;
  const float growth =
      Pow(RARE_ITEM_DROP_RATE_ADD_MULIPLY_RATE, static_cast<float>(level - kVeteranLevel));
  return std::min(RARE_ITEM_DROP_RATE_ADD_INIT * growth, 1.0f);
}

float GetFinalRareItemDrop() {
  if (GameSave().tr_level < kFirstRareItemLevel) return 0;
  return (RARE_ITEM_DROP_RATE_BASE + GetRareItemDropAdd() * RARE_ITEM_DROP_RATE_MAX) *
         (1 + GameSave().GetRareBuffByPet());
}

float AlbaTrainingWaitSec(int alba) {
  return static_cast<float>(alba + 1) * 2;
}

std::string GetPetDesc(int pet) {
  constexpr std::array kTerms{"U443", "U445", "U447", "U449", "U451", "U453"};
  if (pet < 0 || pet >= std::ssize(kTerms)) return "?";
  return Tr(kTerms[pet]) + Percent(Live().PET_ABILITY[pet], 0) + Tr("U454");
}

}  // namespace drovik::Config
