/*
 * Draws prizes two hundred thousand times per case and compares how often each one came with a
 * table of shares. A test starts the game, sets what the odds depend on straight in the live save,
 * and passes a draw function to ExpectShares, which counts outcomes under int keys. The last test
 * leaves the odds aside and checks what granting a rare item returns and stores.
 */
#include <cmath>
#include <functional>
#include <map>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/goblin/bonus_item.h"
#include "events/goblin/rare_item.h"
#include "events/goblin/treasure_goblin.h"
#include "events/inventory/pet_list.h"
#include "support/journey.h"

namespace drovik {
namespace {

using PrizeOdds = Journey;
using Shares = std::map<int, double>;

// Every outcome must come within four standard deviations of its share, and no other may occur.
void ExpectShares(const std::function<int()>& draw, const Shares& expected) {
  // The tolerance narrows with the root of this count. For a share of 0.01 it is 4 * sqrt(0.01 *
  // 0.99 / 200000), about 0.0009.
  constexpr int kDraws = 200'000;
  Shares seen;
  for (int i = 0; i < kDraws; ++i) seen[draw()] += 1.0 / kDraws;
  // This has to come before the loop, where seen[outcome] would insert a missing outcome and hide
  // the gap in the size.
  EXPECT_EQ(seen.size(), expected.size());
  for (const auto& [outcome, share] : expected) {
    EXPECT_NEAR(seen[outcome], share, 4 * std::sqrt(share * (1 - share) / kDraws)) << outcome;
  }
}

TEST_F(PrizeOdds, TheGoblinComesEveryMinuteOrTwoAndOffersABetByHisLevel) {
  Start();
  Shares waits;
  // Whole seconds from 60 to 119 are equally likely, and 120 must not occur.
  for (int seconds = 60; seconds < 120; ++seconds) waits[seconds] = 1.0 / 60;
  ExpectShares(DrawGoblinCooltime, waits);

  // The chance is 0.3 plus 0.01 a level, so level 40 gives 0.7. The bool outcomes are counted
  // under the keys 1 and 0.
  for (const auto& [level, chance] : {std::pair{1, 0.31}, {40, 0.7}, {69, 0.99}}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    GameSave().tr_level = level;
    ExpectShares(DrawEndingBonus, {{true, chance}, {false, 1 - chance}});
  }
}

TEST_F(PrizeOdds, TheBetFollowsTheTreasureLevelAndTheWornPet) {
  struct Case {
    int level, pet;
    double rare, golden_factor, fail, mana;
  };
  // All rare prizes are counted under this one key, whichever item was drawn.
  constexpr int kRare = -1;
  Start();
  for (const Case& c :
       {Case{1, Save::kNoPet, 0, 1, 0.2, 0.26}, Case{5, Save::kNoPet, 0.01, 1, 0.2, 0.25},
        Case{5, PetList::PARROT, 0.01, 1, 0.24, 0.21},
        Case{5, PetList::TURTLE, 0.01, 1.2, 0.2, 0.244},
        Case{110, PetList::GORILLA, 0.132, 1, 0.2, 0.128}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", pet " << c.pet);
    GameSave().tr_level = c.level;
    GameSave().pet = c.pet;
    using enum BonusItem;
    Shares expected;
    // Each row adds up to 1, with MANA taking what the others leave. For the turtle at level 5,
    // the golden shares grow from 0.03 to 0.036, so MANA falls from 0.25 to 0.244.
    for (const auto& [item, share] : {std::pair{GOLDMANAx5, 0.005 * c.golden_factor},
                                      {MANAx10, 0.01},
                                      {GOLDMANA, 0.025 * c.golden_factor},
                                      {MANAx5, 0.03},
                                      {MANAx2, 0.05},
                                      {FAIL, c.fail},
                                      {COIN, 0.42},
                                      {MANA, c.mana}}) {
      expected[static_cast<int>(item)] = share;
    }
    // A zero share must stay out of the map, since a prize that is not drawn has no entry in the
    // count either.
    if (c.rare > 0) expected[kRare] = c.rare;
    ExpectShares(
        [] {
          const BetPrize prize = DrawBetPrize();
          return prize.isRareItem ? kRare : prize.itemIdx;
        },
        expected);
  }
}

TEST_F(PrizeOdds, RareItemsFollowTheExactTreasureLevel) {
  struct Case {
    int level;
    bool all;
    // The weight of each group of items; the three add up to 1 in every case.
    double coupons, dresses_and_rooms, pets;
  };
  constexpr double kThird = 1.0 / 3;
  Start();
  for (const Case& c :
       {Case{2, false, 1, 0, 0}, Case{2, true, 1, 0, 0}, Case{10, false, 0, 1, 0},
        Case{10, true, 0.5, 0.5, 0}, Case{20, false, 0, 0, 1},
        Case{20, true, kThird, kThird, kThird}, Case{30, false, kThird, kThird, kThird},
        Case{3, true, kThird, kThird, kThird}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", all " << c.all);
    GameSave().tr_level = c.level;
    Shares expected{{0, 0.7 * c.coupons}, {1, 0.2 * c.coupons}, {2, 0.1 * c.coupons}};
    // Five dresses at a tenth and eleven rooms at a twenty-second each take half of the group's
    // weight. With a weight of a third, a dress has 1/30 and a room 1/66.
    for (int id = 10; id <= 14; ++id) expected[id] = c.dresses_and_rooms / 10;
    for (int id = 100; id <= 110; ++id) expected[id] = c.dresses_and_rooms / 22;
    for (int id = 200; id <= 205; ++id) expected[id] = c.pets / 6;
    std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
    ExpectShares([&c] { return RareItem::GetItemIdx(c.all); }, expected);
  }
}

TEST_F(PrizeOdds, ARareItemIsNamedAndLandsInItsOwnSlot) {
  using namespace BonusItem_Rare;
  Start();
  const Save& save = GameSave();
  // GetRareItem grants the item as well as naming it, so the repeated DRESS_5 must bring its slot
  // to 2.
  for (const auto& [id, term] :
       {std::pair{DRESS_5, "cloth10"}, {DRESS_5, "cloth10"}, {ROOM_11, "bg17"}, {PET_1, "pet1"}}) {
    EXPECT_NE(RareItem::GetRareItem(id).find(Tr(term)), std::string::npos) << term;
  }
  EXPECT_EQ(save.itemData_Dress[4], 2);
  EXPECT_EQ(save.itemData_Room[10], 1);
  EXPECT_TRUE(PlainStore().GetString("itemData_Pet").starts_with("1|0|"));

  // Each coupon lands in a random entry out of every third one. With 300 of them, entries 1, 4, 7
  // and so on all fill up, while the others must stay at zero.
  for (int i = 0; i < 300; ++i) RareItem::GetRareItem(COUPON_5UP);
  for (int entry = 0; const int count : save.itemData_LvUpCoupon) {
    EXPECT_EQ(count > 0, entry % 3 == 1) << entry;
    ++entry;
  }
  // 15 is one past the last dress id, so it gets the unknown name and must not touch the slot
  // after DRESS_5.
  EXPECT_TRUE(RareItem::GetRareItem(15).starts_with("???\n"));
  EXPECT_EQ(save.itemData_Dress[5], 0);
}

}  // namespace
}  // namespace drovik
