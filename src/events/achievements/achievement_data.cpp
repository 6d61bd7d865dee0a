/*
 * Keeps what each achievement asks and pays in constant tables, looked up by its index and the
 * number of levels already claimed. The functions add the exceptions: Collection has a description
 * for each level, and FailJackpotCombo its own rewards. Indexes are not checked here, so callers
 * must keep them in range.
 */
#include "events/achievements/achievement_data.h"

#include <array>

namespace drovik {
namespace {

template <typename T>
using PerLevel = std::array<T, AchievementData::kLevels>;

struct Row {
  std::string_view pic;
  std::string_view description;
  std::string_view completed;
  PerLevel<float> targets;
};

// The order must follow eAchievement, whose number picks the row. Empty targets are zeros: Planets
// is judged without a target, while Collection takes its descriptions from kCollectionStages and
// its targets from AchievementNotify.
constexpr std::array<Row, AchievementData::kCount> kRows{{
    {"AchievementIcon/1", "U483", "P1", {1e5f, 1e6f, 1e8f, 1e9f, 5e9f}},
    {"AchievementIcon/2", "U484", "P3", {1e6f, 1e7f, 5e8f, 1e13f, 5e13f}},
    {"AchievementIcon/3", {}, "P5", {}},
    {"AchievementIcon/4", "U490", "P6", {201, 351, 501, 601, 901}},
    {"AchievementIcon/5", "U491", "P7", {50, 100, 250, 400, 800}},
    {"AchievementIcon/6", "U492", "P8", {20, 50, 100, 300, 500}},
    {"AchievementIcon/goldMana", "U493", "P9", {10, 20, 30, 50, 100}},
    {"AchievementIcon/goldCan1", "U494", "P10", {3, 10, 30, 50, 100}},
    {"AchievementIcon/goldCan1", "U495", "P11", {2, 3, 4, 5, 6}},
    {"AchievementIcon/9", "U496", "P12", {10, 30, 50, 100, 200}},
    {"AchievementIcon/Revive", "P267", "P267", {10, 50, 100, 300, 500}},
    {"AchievementIcon/Background", "P268", "P268", {2, 4, 6, 8, 11}},
    {"AchievementIcon/Pet", "P269", "P269", {2, 3, 4, 5, 6}},
    {"AchievementIcon/VideoCount", "P270", "P270", {10, 50, 100, 300, 500}},
    {"AchievementIcon/Memory", "P271", "P271", {1, 2, 3, 4, 5}},
    {"AchievementIcon/Top", "P272", "P272", {2, 4, 6, 8, 10}},
    {"AchievementIcon/Planet", "P273", "P273", {}},
    {"AchievementIcon/Pianist", "P274", "P274", {10, 50, 100, 300, 500}},
    {"AchievementIcon/Guitar", "P275", "P275", {10, 50, 100, 300, 500}},
}};

constexpr PerLevel<std::string_view> kCollectionStages{"U485", "U486", "U487", "U488", "U489"};
// By level: 3 and 5 mana, then 1, 3 and 5 golden mana. The fall from 5 to 1 goes with the change
// of currency.
constexpr PerLevel<int> kRewards{3, 5, 1, 3, 5};
constexpr int kLevelsPaidInMana = 2;

// It is so hard that all its levels pay golden mana.
bool IsCombo(int idx) {
  return eAchievement{idx} == eAchievement::FailJackpotCombo;
}

}  // namespace

std::string_view AchievementData::Pic(int idx) {
  return kRows[idx].pic;
}

bool AchievementData::IsMoney(int idx) {
  // Relies on the two gold achievements standing first in the enumeration.
  return eAchievement{idx} <= eAchievement::GoldPerSecond;
}

std::string_view AchievementData::Description(int idx, int level) {
  // Has to come first, since a level of 5 lies past the end of kCollectionStages.
  if (level >= kLevels) return kRows[idx].completed;
  return eAchievement{idx} == eAchievement::Collection ? kCollectionStages[level]
                                                       : kRows[idx].description;
}

float AchievementData::Condition(int idx, int level) {
  return kRows[idx].targets[level];
}

int AchievementData::RewardCnt(int idx, int level) {
  // The combo pays one more at each level, from 1 to 5, instead of following the table.
  return IsCombo(idx) ? level + 1 : kRewards[level];
}

AchievementData::Currency AchievementData::RewardType(int idx, int level) {
  return level < kLevelsPaidInMana && !IsCombo(idx) ? Currency::Mana : Currency::GoldMana;
}

}  // namespace drovik
