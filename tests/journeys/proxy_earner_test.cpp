#include <limits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class ProxyEarner : public Journey {
 protected:
  static Click& wallet() { return *Game().click; }

  void SeedLevels(int rate, int period, int cooldown) {
    SeedPlain("countDosa1", rate);
    SeedPlain("countDosa2", period);
    SeedPlain("countDosa3", cooldown);
  }
  int Countdown() { return std::stoi(TextOf("OnClickPlayDosa/Countdown")); }
};

TEST_F(ProxyEarner, HeIsHiredForExactlyHisPriceAndEarnsAHundredTaps) {
  SeedPlain("gold", 1e8f - 8);
  Start();
  EXPECT_FALSE(CanPress("OnClickPlayDosa"));
  Tap("OnClickMainMenuBtn:m_CrazyMan");
  Tap("UnlockProxyDrovik");
  EXPECT_FALSE(CanPress("BuyItem:1"));

  wallet().AddGold(8);
  Tap("UnlockProxyDrovik");
  EXPECT_EQ(wallet().totalGold, 0);
  Tap("PlayDosa");
  EXPECT_FALSE(CanPress("PlayDosa"));
  Back();
  EXPECT_TRUE(IsShown("Hermit"));
  Tap("OnClickMainMenuBtn:m_Revival");
  EXPECT_FALSE(CanPress("OnClickCloseBtn"));  // refused while he is out

  Wait(10.5);
  EXPECT_FALSE(IsShown("Hermit"));
  EXPECT_NEAR(wallet().totalGold, 100, 1);
  EXPECT_EQ(Countdown(), 299);
  EXPECT_FALSE(CanPress("OnClickPlayDosa"));
}

TEST_F(ProxyEarner, UpgradesCostManaAndStopAtTheShortestNap) {
  SeedLevels(2, 1, 29);
  SeedPlain("cash", 18);
  Start();
  Tap("OnClickMainMenuBtn:m_CrazyMan");
  Tap("BuyItem:3");
  Tap("BuyItem:1");
  Tap("BuyItem:2");
  EXPECT_EQ(wallet().Mana(), 1);
  EXPECT_EQ(TextOf("ProxyCard/Description"),
            "Tap power: 20 times\nStays for: 13sec\nNaps for: 10sec");
  for (const char* refused : {"BuyItem:3", "BuyItem:1"}) {
    Tap(refused);
    EXPECT_TRUE(IsShown("LackOfMana"));
    Back();
  }

  Restart();
  EXPECT_EQ(GameSave().countDosa, (std::array{3, 2, 30}));
  Tap("OnClickPlayDosa");
  Wait(22.5);
  EXPECT_FALSE(CanPress("OnClickPlayDosa"));
  Wait(1);
  EXPECT_TRUE(CanPress("OnClickPlayDosa"));
}

TEST_F(ProxyEarner, TheTimeAwayComesOffTheCooldownOnce) {
  SeedLevels(1, 1, 1);
  Start();
  Wait(0.5);
  Tap("OnClickPlayDosa");
  Restart(100);  // during the play period, which leaves the whole cool-down
  Wait(1);
  EXPECT_NEAR(Countdown(), 198, 2);

  Tap("OnClickMainMenuBtn:b_Attendence");  // fetches the time again
  Wait(1);
  EXPECT_NEAR(Countdown(), 197, 2);

  Restart(-1000);  // a clock set back makes it no longer
  Wait(1);
  EXPECT_NEAR(Countdown(), 196, 3);

  Restart(500);
  Wait(0.5);
  EXPECT_FALSE(IsShown("OnClickPlayDosa/Countdown"));
  EXPECT_EQ(PlainStore().GetFloat("dosaCooltime", -1), 0);
}

TEST_F(ProxyEarner, AStoredNapNeverOutlastsAWholeOne) {
  for (const float stored : {std::numeric_limits<float>::infinity(), 1e30f}) {
    SCOPED_TRACE(stored);
    SeedLevels(1, 1, 30);  // ten-second naps
    SeedPlain("dosaCooltime", stored);
    SeedPlain("ExitTime", device.Now().ToText());  // no time away
    Start();
    EXPECT_FALSE(CanPress("OnClickPlayDosa"));
    Wait(10.5);
    EXPECT_TRUE(CanPress("OnClickPlayDosa"));
    Kill();
  }
}

TEST_F(ProxyEarner, ExtremeSavesLeaveHimUsable) {
  constexpr int kMost = std::numeric_limits<int>::max();
  SeedLevels(kMost, kMost, kMost);
  SeedPlain("dosaCooltime", -std::numeric_limits<float>::infinity());
  Start();
  Tap("OnClickMainMenuBtn:m_CrazyMan");
  Tap("PlayDosa");
  Wait(1);
  EXPECT_GT(wallet().totalGold, 0);
}

}  // namespace
}  // namespace drovik
