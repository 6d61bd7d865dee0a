#include <algorithm>
#include <climits>
#include <numeric>

#include "core/debug_mode.h"
#include "core/debug_option.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/goblin/bonus_item.h"
#include "events/goblin/treasure_goblin.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr std::string_view kFriendsMenu = "OnClickMainMenuBtn:m_CrazyMan";
constexpr int kAlwaysLuckyLevel = 70;

class Goblin : public Journey {
 protected:
  void StartOwned(int level) {
    SeedPlain("countTreasure", 1);
    SeedPlain("tr_level", level);
    Start();
  }

  // Whether `name` shows within that time.
  bool Appears(std::string_view name, double seconds) {
    for (double waited = 0; waited < seconds && !IsShown(name); waited += 0.25) Wait(0.25);
    return IsShown(name);
  }

  // Plays one bet to its result, with the generator wound on to where it draws that prize.
  void BetFor(BonusItem prize) {
    Game().ObjMgr().ShowMessage(PrefebList::TgBetMsg);
    Tap("OnClickCan:1");
    Wait(2.9);
    RandomNumbers before = Random();
    while (!DrawBetPrize().Is(prize)) before = Random();
    Random() = before;
    Wait(1.7);
  }

  static Click& wallet() { return *Game().click; }
};

TEST_F(Goblin, IsBoughtHitAndFollowedThroughABet) {
  SeedPlain("gold", 1e8f);
  SeedPlain("cash", 1);
  SeedPlain("tr_level", kAlwaysLuckyLevel);
  Start();
  Tap(kFriendsMenu);
  Tap("BuyTreasureGoblin");
  EXPECT_EQ(wallet().totalGold, 0);
  EXPECT_TRUE(Shows("100.00 %(MAX)"));
  Back();

  EXPECT_FALSE(Appears("GoblinBoard", 59));
  ASSERT_TRUE(Appears("GoblinBoard", 61));
  EXPECT_EQ(PlainStore().GetInt("tr_exp"), 1);
  while (!CanPress("OnClickGoblin") && Game().treasureGoblin->IS_PLAYING()) Wait(0.25);
  Tap("OnClickGoblin", 3);
  EXPECT_EQ(wallet().totalGold, 6 * wallet().GetTotalGPC());
  EXPECT_EQ(TextOf("GoblinBoard"), "6");
  ASSERT_TRUE(Appears("LuckyMsg", 10));
  Tap("OnClickUseMana");
  EXPECT_EQ(wallet().Mana(), 0);
  Back();
  Tap("OnClickCan:2");
  Tap("OnClickCan:3");
  Wait(3.1);
  EXPECT_TRUE(IsShown("OpenCan1/Fail") && !IsShown("OpenCan3"));
  Wait(0.5);
  EXPECT_TRUE(IsShown("OpenCan3/Fail") && !IsShown("OpenCan2"));
  Back();
  ASSERT_TRUE(IsShown("BetMsg")) << "the stake must not be lost to the back key";
  Wait(1);
  EXPECT_TRUE(IsShown("OpenCan2") && IsShown("Arrow2"));

  Back();
  EXPECT_FALSE(IsShown("BetMsg"));
  EXPECT_TRUE(Appears("GoblinBoard", 120));
}

TEST_F(Goblin, CannotBeBoughtOnCredit) {
  SeedPlain("gold", 9.9e7f);
  Start();
  Tap(kFriendsMenu);
  Tap("BuyTreasureGoblin");
  EXPECT_EQ(GameSave().countTreasure, 0);
  EXPECT_EQ(wallet().totalGold, 9.9e7f);
}

TEST_F(Goblin, AnIgnoredOfferLapsesAndTheNextCanBeTakenWithoutMana) {
  SeedPlain("cash", 0);
  StartOwned(kAlwaysLuckyLevel);
  ASSERT_TRUE(Appears("LuckyMsg", 145));
  EXPECT_FALSE(CanPress("OnClickUseMana"));
  Wait(10);
  EXPECT_FALSE(IsShown("LuckyMsg"));

  ASSERT_TRUE(Appears("LuckyMsg", 135));
  Tap("OnClickViewAD");
  EXPECT_TRUE(IsShown("BetMsg") && !IsShown("LuckyMsg"));
  EXPECT_EQ(PlainStore().GetInt("AdCount"), 1);
}

TEST_F(Goblin, StaysAwayWhileSwitchedOffOrAWindowIsOpen) {
  StartOwned(1);
  Tap(kFriendsMenu);
  Tap("OnClickTreasureBtn");
  EXPECT_FALSE(Appears("GoblinBoard", 131));

  Restart();
  Tap(kFriendsMenu);
  EXPECT_EQ(TextOf("GoblinCard/Name"), Tr("P14"));
  Tap("OnClickTreasureBtn");
  Back();
  Tap("OnClickMainMenuBtn:b_Option");
  EXPECT_FALSE(Appears("GoblinBoard", 120));
  Back();
  ASSERT_TRUE(Appears("GoblinBoard", 120));
}

TEST_F(Goblin, EachPrizePaysItsAmount) {
  struct Case {
    BonusItem prize;
    int mana, golden;
    const char *title, *text;
  };
  using enum BonusItem;
  SeedPlain("count1", 10);
  Start();
  // The crowned can holds a single golden mana, as the plain one does.
  for (const Case& c : {Case{MANA, 1, 0, "U111", "U516"}, Case{MANAx2, 2, 0, "U111", "U517"},
                        Case{MANAx5, 5, 0, "U111", "U518"}, Case{MANAx10, 10, 0, "U515", "U519"},
                        Case{GOLDMANA, 0, 1, "U515", "U520"},
                        Case{GOLDMANAx5, 0, 1, "U515", "U520"}, Case{FAIL, 0, 0, "U532", "U534"}}) {
    SCOPED_TRACE(static_cast<int>(c.prize));
    const int mana = wallet().Mana(), golden = wallet().GoldMana();
    BetFor(c.prize);
    EXPECT_EQ(wallet().Mana() - mana, c.mana);
    EXPECT_EQ(wallet().GoldMana() - golden, c.golden);
    EXPECT_EQ(TextOf("BetMsg/Panel/Ribbon"), Tr(c.title));
    EXPECT_TRUE(TextOf("BetMsg/Panel/Result").starts_with(Tr(c.text)));
    Tap("BetMsg/Panel/OnClickClose");
  }

  wallet().totalGold = 0;
  BetFor(COIN);
  const float seconds = wallet().totalGold / GameSave().GetGoldPerSec();
  EXPECT_GE(seconds, 60 + 4);  // with the income of the bet's own few seconds
  EXPECT_LE(seconds, 120 + 5);
}

TEST_F(Goblin, DudsInARowMakeAComboThatAnyPrizeEnds) {
  using enum BonusItem;
  Start();
  for (const auto& [prize, title, best] :
       {std::tuple{FAIL, "U532", 0}, {FAIL, "U533", 2}, {MANA, "U111", 2}, {FAIL, "U532", 2}}) {
    BetFor(prize);
    EXPECT_EQ(TextOf("BetMsg/Panel/Ribbon"), Tr(title));
    EXPECT_EQ(GameSave().failJackpotComboMax, best);
    Back();
  }
  Restart();
  EXPECT_EQ(GameSave().failJackpot, 3);
  EXPECT_EQ(GameSave().failJackpotComboMax, 2);
}

TEST_F(Goblin, LevelsCostExperienceAndAPrizeClosedEarlyGrantsNothing) {
  SeedPlain("tr_exp", 25);
  StartOwned(1);
  Tap(kFriendsMenu);
  Tap("OnClickLvUp");
  Tap("OnClickCan:3");
  Wait(4.2);
  Tap("TrLvUpMsg/Panel/OnClickClose");
  Wait(1);
  const auto& coupons = GameSave().itemData_LvUpCoupon;
  EXPECT_EQ(std::reduce(coupons.begin(), coupons.end()), 0);

  Tap("OnClickLvUp");
  EXPECT_FALSE(IsShown("TrLvUpMsg"));
  EXPECT_FALSE(CanPress("OnClickLvUp"));
  Restart();
  EXPECT_EQ(GameSave().tr_level, 3);
  EXPECT_EQ(GameSave().tr_exp, 5);
}

TEST_F(Goblin, ThePetOfLevelTwentyIsWornFromTheInventory) {
  SeedPlain("tr_exp", 10);
  StartOwned(19);
  Tap(kFriendsMenu);
  Tap("OnClickLvUp");
  Tap("OnClickCan:1");
  Wait(4.6);
  const auto& pets = GameSave().itemData_Pet;
  ASSERT_EQ(GameSave().CountPets(), 1) << "the other two cans are only for show";
  const int pet = static_cast<int>(std::ranges::find(pets, 1) - pets.begin());
  EXPECT_TRUE(IsShown(Key("OpenCan1/Item_Pet", pet + 1)));

  Tap("OnClickInven");
  Tap("OnClickTab:2");
  Tap(Key("OnClickPet:", pet));
  Restart();
  EXPECT_EQ(GameSave().pet, pet);
  EXPECT_TRUE(IsShown("WornPet"));
}

TEST_F(Goblin, NeverMeetsTheTapBoost) {
  settings.Set("debug", "true");
  Start();
  Tap("OnMenu");
  Wait(0.3);
  Tap("OnClickOffExplan");
  Tap("SkillPlay:0");
  Game().debugMode->debugOption->OnClickTreasureNoCooltime();
  EXPECT_FALSE(Appears("GoblinBoard", 3));

  ASSERT_TRUE(Appears("GoblinBoard", 60));
  const int mana = wallet().Mana();
  Tap("SkillPlay:0");
  EXPECT_EQ(wallet().Mana(), mana);
}

TEST_F(Goblin, TheCardCopesWithExtremeSaves) {
  for (const int extreme : {INT_MIN, INT_MAX}) {
    SeedPlain("tr_exp", extreme);
    StartOwned(extreme);
    Tap(kFriendsMenu);
    Wait(1);
    EXPECT_TRUE(IsShown("GoblinCard/Owned"));
    Kill();
  }
}

}  // namespace
}  // namespace drovik
