#pragma once

#include <string_view>

#include "core/config.h"

namespace drovik {

// The achievements, by what each measures. Their numbers are part of the stored keys.
enum class eAchievement {
  GoldPerTap,
  GoldPerSecond,
  Collection,  // buildings, pictures, premium workers, companies and cities, one kind per level
  Level,
  WorkerLevels,
  Mana,
  GoldMana,
  FailJackpots,
  FailJackpotCombo,
  ProxyLevels,
  Revivals,
  Rooms,
  Pets,
  BonusRewards,
  Memories,
  DungeonFloor,
  Planets,
  PianistFevers,
  RockerFevers,
};

// The tables of the achievements. `idx` is an eAchievement; `level` is how many of its levels have
// been claimed, from 0 to kLevels.
class AchievementData final {
 public:
  static constexpr int kCount = Config::ACHIEVEMENT_CNT;
  static constexpr int kLevels = 5;

  enum class Currency { Mana, GoldMana };

  static std::string_view Pic(int idx);
  // Whether its targets are amounts of gold.
  static bool IsMoney(int idx);
  // A term whose text has "00" where the target goes.
  static std::string_view Description(int idx, int level);

  // These three are of the next level, so `level` is below kLevels.
  static float Condition(int idx, int level);
  static int RewardCnt(int idx, int level);
  static Currency RewardType(int idx, int level);

  static constexpr int GetTotalLevel() { return kCount * kLevels; }
};

}  // namespace drovik
