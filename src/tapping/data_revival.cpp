/*
 * Works out what a revival adds to the lasting tap bonus, and keeps the running total and the
 * number of revivals in the second store. The gain has four parts: Drovik's level, completed sets
 * of assets, the workers' training and remodeling. The total is a percentage, so 50 makes a tap
 * worth 1.5 times as much.
 */
#include "tapping/data_revival.h"

#include <numeric>

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "remodel/clicker_game.h"

namespace drovik {
namespace {

// Above the lowest revival level, levels count in groups, and groups in blocks.
constexpr int kGroupLevels = 5;
constexpr int kBlockGroups = 10;
// The worth of one group in each block, and beyond the table.
constexpr std::array VALUEPERLEVELS{1, 2, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90};
constexpr int VALUEPERLEVEL_MAX = 100;

int WorthOfFirstBlocks(int blocks) {
  // Two blocks give 10 * (1 + 2) = 30. The count must not exceed the table's length.
  return kBlockGroups * std::accumulate(VALUEPERLEVELS.begin(), VALUEPERLEVELS.begin() + blocks, 0);
}

}  // namespace

void DataRevival::Load() {
  ClickReviveCoefficient = SecondStore().GetInt("ClickReviveCoefficient");
  ReviveCount = SecondStore().GetInt("ReviveCount");
}

void DataRevival::Save() const {
  SecondStore().SetInt("ClickReviveCoefficient", ClickReviveCoefficient);
  SecondStore().SetInt("ReviveCount", ReviveCount);
  SecondStore().Flush();
}

int DataRevival::GetCoefficientOnlyDrovikLv(int level) {
  if (level < MinRevivalLevel) return 0;
  const int groups = (level - MinRevivalLevel) / kGroupLevels;
  const int block = groups / kBlockGroups;
  constexpr int kLastBlock = VALUEPERLEVELS.size() - 1;
  // The table reaches up to group 119, worth 3680 + 90 * 10 = 4580. Group 120 takes the other way
  // and gives 3680 + 100 * (120 - 110) = 4680, so the worth keeps rising.
  if (block <= kLastBlock) {
    // At 62 levels above the lowest, there are 12 groups, in block 1: 10 + 2 * (2 + 1) = 16. The
    // added 1 makes the lowest revival level itself worth 1.
    return WorthOfFirstBlocks(block) + VALUEPERLEVELS[block] * (groups % kBlockGroups + 1);
  }
  // Beyond the table only whole groups count, but the table's last block counts at the top rate.
  return SaturatingAdd(WorthOfFirstBlocks(kLastBlock),
                       SaturatingMultiply(VALUEPERLEVEL_MAX, groups - kLastBlock * kBlockGroups));
}

int DataRevival::GetCoefficientOfAsset() {
  const auto& save = GameSave();
  const std::array complete{save.IsGetAllAlbaOpen(),    save.IsGetAllBuildingOpen(),
                            save.IsGetAllPictureOpen(), save.IsGetAllHappyOfAlbaOpen(),
                            save.IsGetAllMnaOpen(),     save.IsGetAllCityOpen(),
                            save.IsGetAllPlanetOpen()};
  for (std::size_t i = 0; i < complete.size(); ++i) {
    // Each entry is written anew, zeros included, so nothing lingers from an earlier call.
    CoefficientAssets[i] = complete[i] ? COEFFICIENTASSETS[i] : 0;
  }
  return std::accumulate(CoefficientAssets.begin(), CoefficientAssets.end(), 0);
}

int DataRevival::GetCoefficientOfAlbaTraining() {
  // The buff is a factor, so 1.25 becomes 25 percent, and any fraction of a percent is dropped.
  return Truncate((GameSave().GetPracticeTotalGpsBuff() - 1) * 100);
}

int DataRevival::GetCoefficientOfRemodeling() {
  return ClickerGame::GetTotalReward();
}

int DataRevival::GetCoefficientToGainRevive(int level) {
  const std::array parts{GetCoefficientOnlyDrovikLv(level), GetCoefficientOfAsset(),
                         GetCoefficientOfAlbaTraining(), GetCoefficientOfRemodeling()};
  return std::accumulate(parts.begin(), parts.end(), 0, SaturatingAdd);
}

void DataRevival::SetCoefficient(int level) {
  // The gain is read from the game as it stands, so whatever clears assets, training or remodeling
  // has to come after this.
  ClickReviveCoefficient = SaturatingAdd(ClickReviveCoefficient, GetCoefficientToGainRevive(level));
  ReviveCount = SaturatingAdd(ReviveCount, 1);
  // Reports the first revival and then every tenth from 10 to 90.
  if (ReviveCount == 1 || (ReviveCount >= 10 && ReviveCount <= 90 && ReviveCount % 10 == 0)) {
    FBAnalytics::SendEvent(Key("Revival_", ReviveCount));
  }
  Save();
}

}  // namespace drovik
