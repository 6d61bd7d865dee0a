#include "core/game_manager.h"
#include "core/state/save.h"
#include "services/daily_mana.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr const char* kGiftButton = "OnClickPopup:1";

class BonusJourney : public Journey {
 protected:
  BonusJourney() {
    SeedPlain("cash", 0);
    SeedPlain("cashSuper", 0);
    SeedPlain("ExitTime", device.Now().ToText());
    SeedPlain("lastConnectTime", device.Now().ToText());
  }
};

TEST_F(BonusJourney, FreeManaHasADailyLimitAndACoolDown) {
  Start();
  Press({"OnClickMainMenuBtn:m_Shop"});
  Tap("OnClickAds:0", 10);
  EXPECT_EQ(Game().click->Mana(), 10);
  EXPECT_EQ(TextOf("OnClickAds:0"), Tr("mana1") + " 10/10");
  EXPECT_FALSE(CanPress("OnClickAds:0"));

  Tap("OnClickAds:6");
  Back();  // closes the shop
  Back();  // and the message
  Tap("OnClickMainMenuBtn:m_Shop");
  EXPECT_GE(Game().click->Mana(), 13);
  EXPECT_FALSE(CanPress("OnClickAds:6"));
  Restart(1800);
  Press({"OnClickMainMenuBtn:m_Shop"});
  EXPECT_TRUE(CanPress("OnClickAds:6"));
}

TEST_F(BonusJourney, SixTopUpsDoubleTheGoldUntilTheTimeRunsOut) {
  Start();
  Press({"OnClickBuffBtn"});
  Tap("OnClickWatchAdBtn", 3);
  EXPECT_EQ(TextOf("OnClickBuffBtn/Factor"), "x1.5");
  EXPECT_TRUE(IsShown("Check3") && !IsShown("Check4"));
  Tap("OnClickWatchAdBtn", 3);
  EXPECT_EQ(TextOf("OnClickBuffBtn/Factor"), "x2");
  EXPECT_EQ(TextOf("OnClickWatchAdBtn"), "01:00:00");
  EXPECT_FALSE(CanPress("OnClickWatchAdBtn"));

  GameSave()._buffSecond = 1;
  Wait(2.5);
  EXPECT_TRUE(CanPress("OnClickWatchAdBtn"));
  EXPECT_FALSE(IsShown("Check1") || IsShown("OnClickBuffBtn/Factor"));
  Back();
  EXPECT_FALSE(IsShown("GoldBuff"));
}

TEST_F(BonusJourney, TheDaysGiftsAreCountedAcrossRestarts) {
  SeedPlain("Daily", 29);
  Start();
  Press({kGiftButton});
  Tap("PlayReward");
  EXPECT_GT(Game().click->Mana() + Game().click->GoldMana(), 0);
  Wait(0.1);
  EXPECT_EQ(TextOf("GiftTime"), "9:59");
  EXPECT_FALSE(CanPress(kGiftButton));

  Restart(200);
  Wait(1);
  EXPECT_NEAR(PlainStore().GetFloat("Remain"), 399, 2);
  Restart(400);
  Wait(0.1);
  Press({kGiftButton});
  EXPECT_FALSE(IsShown("DailyGift"));

  Restart(86'400);
  Wait(0.1);
  Press({kGiftButton});
  EXPECT_EQ(TextOf("DailyGift/Panel/Left"), "Gifts left today: 30");
}

TEST_F(BonusJourney, ALateServerTimeDoesNotUndoAGiftTakenMeanwhile) {
  settings.Set("time_server", "https://time.example/");
  web.pages["https://time.example/timer.php"] = device.Now().AddDays(1).ToText();
  web.stalled = true;
  SeedPlain("Daily", 7);
  Start();
  Press({kGiftButton});
  Tap("PlayReward");
  EXPECT_EQ(PlainStore().GetInt("Daily"), 8);
  web.stalled = false;
  Wait(1);
  EXPECT_EQ(PlainStore().GetInt("Daily"), 1);
  EXPECT_GT(PlainStore().GetFloat("Remain"), 590);
}

TEST_F(BonusJourney, ARevivalEndsTheWaitForTheGift) {
  SeedPlain("ceocount", 300);
  SeedPlain("Remain", 500.0f);
  Start();
  Press({"OnClickMainMenuBtn:m_Revival"});
  Press({"OnClickRevival"});
  Tap("OnClickRevive");
  Wait(5);
  EXPECT_EQ(Game().d_Revival.ReviveCount, 1);
  EXPECT_TRUE(CanPress(kGiftButton));
}

TEST(DailyGift, RollsFallIntoTheirBands) {
  const std::tuple<int, int, bool> cases[] = {{1, 1, false},  {20, 1, false}, {21, 2, false},
                                              {61, 3, false}, {83, 4, false}, {90, 5, false},
                                              {91, 1, true},  {99, 2, true},  {100, 3, true}};
  for (const auto& [roll, amount, golden] : cases) {
    EXPECT_EQ(DailyMana::GiftOf(roll).amount, amount) << roll;
    EXPECT_EQ(DailyMana::GiftOf(roll).golden, golden) << roll;
  }
}

}  // namespace
}  // namespace drovik
