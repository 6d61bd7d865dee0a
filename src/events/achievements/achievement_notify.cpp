/*
 * Decides whether the next level of an achievement can be claimed, and describes the progress
 * towards it. Value gives the present figure and Target the one needed; CheckCondition compares
 * them, and the rate and text functions present them. Some achievements are judged by a best
 * record in the save, which CheckCondition raises, so a check has a side effect and the progress
 * text is only as fresh as the last one. The same check serves the board's rows and, through
 * ChkNew, the mark for something new.
 */
#include "events/achievements/achievement_notify.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/achievements/achievement_data.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using enum eAchievement;

// What each level of the collection achievement needs.
constexpr std::array<float, AchievementData::kLevels> kStageTargets{7, 7, 11, 15, 10};
// The planet achievement begins with the third planet.
constexpr int kFirstPlanet = 2;
// Indexed by level, so the first name belongs to planet 2, the one that level 0 asks for.
constexpr std::array kPlanetNames{"U432", "U272", "U273", "U274", "U275"};

int Sum(std::span<const int> values) {
  // The saturating addition stops at the limit of int, where a plain sum would overflow.
  return std::accumulate(values.begin(), values.end(), 0, SaturatingAdd);
}

int CountOwned(std::span<const int> counts) {
  // Counts the entries in use, not their amounts: 0, 3 and 1 give 2.
  return static_cast<int>(std::ranges::count_if(counts, [](int count) { return count > 0; }));
}

int StageCount(int level) {
  const Save& save = GameSave();
  // Each level of the collection looks at another list: level 2 compares the sum of alba20Level
  // with 11. The last counts cities instead of adding their levels, so a city at level 5 counts
  // once.
  const std::array counts{Sum(save.counter), Sum(save.counterp), Sum(save.alba20Level),
                          Sum(save.counterM), CountOwned(save.lv_city)};
  return counts[level];
}

float Target(int idx, int level) {
  // The collection's row in the shared table holds only zeros, which any count would reach at
  // once.
  return eAchievement{idx} == Collection ? kStageTargets[level]
                                         : AchievementData::Condition(idx, level);
}

bool HasBestRecord(eAchievement kind) {
  // Rests on the order of the enumeration: it covers everything from GoldPerTap to ProxyLevels
  // except Collection. New entries placed in that range would be judged by their record too.
  return kind <= ProxyLevels && kind != Collection;
}

std::string UnitOf(eAchievement kind) {
  switch (kind) {
    case Level:
    case WorkerLevels:
    case ProxyLevels:
      return "Lv";
    case Collection:
    case Mana:
    case GoldMana:
    case Rooms:
    case Pets:
    case Memories:
      return Tr("P17");
    case DungeonFloor:
      return Tr("P121");
    default:
      return Tr("P15");
  }
}

}  // namespace

void AchievementNotify::OnStart() {
  // Counted here once; Count returns the stored numbers instead of going through the lists at each
  // check.
  bgCount = CountOwned(GameSave().itemData_Room);
  petCount = CountOwned(GameSave().itemData_Pet);
}

Routine AchievementNotify::UpdateFunc() {
  for (;;) {
    co_await Wait(Config::WFS_1);
    ChkNew();
  }
}

void AchievementNotify::ChkNew() {
  bool claimable = false;
  // Stops at the first claimable achievement, since one is enough for the mark.
  for (int idx = 0; idx < AchievementData::kCount && !claimable; ++idx) {
    claimable = CheckCondition(idx, GameSave().achievementLv[idx]);
  }
  newMark->SetShown(claimable);
}

float AchievementNotify::Value(int idx, int level) const {
  if (eAchievement{idx} == GoldPerTap) return Game().click->GetTotalGPCWithNoInstantBuff();
  if (eAchievement{idx} == GoldPerSecond) return GameSave().GetGoldPerSec();
  return static_cast<float>(Count(idx, level));
}

int AchievementNotify::Count(int idx, int level) const {
  const Save& save = GameSave();
  // clang-format off
  switch (eAchievement{idx}) {
    case Collection:       return StageCount(level);
    case Level:            return save.ceocount;
    case WorkerLevels:     return save.GetAlbaLvSum();
    case Mana:             return Game().click->Mana();
    case GoldMana:         return Game().click->GoldMana();
    case FailJackpots:     return save.failJackpot;
    case FailJackpotCombo: return save.failJackpotComboMax;
    case ProxyLevels:      return Sum(save.countDosa);
    case Revivals:         return SecondStore().GetInt("ReviveCount");
    case Rooms:            return bgCount;
    case Pets:             return petCount;
    case BonusRewards:     return PlainStore().GetInt("AdCount");
    // Whole hundreds, less one: 350 gives 2. Anything from 0 to 99 gives -1, which reaches no
    // target and is shown as 0.
    case Memories:         return PlainStore().GetInt("ceocount") / 100 - 1;
    case DungeonFloor:     return SecondStore().GetInt("DungeonAch");
    // Each level has a key of its own: level 0 reads planet 2, and level 4 reads planet 6.
    case Planets:          return PlainStore().GetInt(Key("Planets", kFirstPlanet + level));
    case PianistFevers:    return PlainStore().GetInt("Pianist");
    case RockerFevers:     return PlainStore().GetInt("Guitar");
    default:               return 0;
  }
  // clang-format on
}

bool AchievementNotify::CheckCondition(int idx, int level) {
  // With all levels claimed there is no target left, and the tables end before this level.
  if (level >= AchievementData::kLevels) return false;
  const eAchievement kind{idx};
  const float value = Value(idx, level);
  // A planet needs no target; a stored number above 0 is enough.
  if (kind == Planets) return value > 0;

  float& best = GameSave().achievementBestRecordFloat[idx];
  if (HasBestRecord(kind)) {
    // The record never falls, so spending does not undo progress: after a peak of 30 mana, the
    // first target of 20 stays reached even with 5 left.
    best = std::max(best, value);
    return best >= Target(idx, level);
  }
  const bool reached = value >= Target(idx, level);
  // The levels count different things, so the record holds how many were reached instead of an
  // amount: reaching level 2 stores 3.
  if (reached && kind == Collection) best = static_cast<float>(level + 1);
  return reached;
}

float AchievementNotify::GetConditionRate(int idx, int level) const {
  // The targets of Planets are zeros, so it has to leave before the division.
  if (level >= AchievementData::kLevels || eAchievement{idx} == Planets) return 0;
  return Value(idx, level) / Target(idx, level);
}

std::string AchievementNotify::GetConditionStr(int idx, int level) const {
  if (level >= AchievementData::kLevels) return {};
  const eAchievement kind{idx};
  if (kind == Planets) return Tr(kPlanetNames[level]);

  const float best = GameSave().achievementBestRecordFloat[idx];
  const float target = Target(idx, level);
  if (AchievementData::IsMoney(idx)) return GoldText(best) + " /\n" + GoldText(target) + Tr("U502");

  // Achievements judged by their record show it, so the text agrees with the check; the others
  // show the present count.
  const std::string progress = HasBestRecord(kind) ? ToText(best) + " / "
                               : kind == Memories  ? ToText(std::max(Count(idx, level), 0)) + "/ "
                                                   : ToText(Count(idx, level)) + " / ";
  return progress + ToText(target) + UnitOf(kind);
}

}  // namespace drovik
