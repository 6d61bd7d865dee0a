#include "income/assets/asset_category.h"

#include <gtest/gtest.h>

namespace drovik {
namespace {

// The remodelling steps go through the seven buildings twice, from the first.
TEST(RemodelingCount, FollowsTheStepsThroughTheBuildingsTwice) {
  const struct {
    int stage;
    std::array<int, Config::LAND_CNT> looks;
  } stages[] = {
      {0, {0, 0, 0, 0, 0, 0, 0}}, {3, {1, 1, 1, 0, 0, 0, 0}},  {7, {1, 1, 1, 1, 1, 1, 1}},
      {9, {2, 2, 1, 1, 1, 1, 1}}, {13, {2, 2, 2, 2, 2, 2, 1}}, {14, {2, 2, 2, 2, 2, 2, 2}},
  };
  for (const auto& [stage, looks] : stages) {
    for (int land = 0; land < Config::LAND_CNT; ++land) {
      EXPECT_EQ(RemodelingCount(land, stage), looks[land]) << "stage " << stage << ", " << land;
    }
  }
}

}  // namespace
}  // namespace drovik
