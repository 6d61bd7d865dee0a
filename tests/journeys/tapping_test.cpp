/*
 * Taps the street and checks what lands in the wallet: the coins of a tap, the levels bought with
 * them, boosts, fever, automatic tapping and the factors that multiply a tap. Most tests seed a
 * save, start the game and measure gold as a difference around one tap or a stretch of time. The
 * fever gauge fills with taps and drains with time, so those tests depend on the pace of the
 * simulated frames and allow a small margin. Several restart the game to show that what was gained
 * or switched outlasts it.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/widgets/image.h"
#include "support/journey.h"
#include "tapping/alba20_buff.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class Tapping : public Journey {
 protected:
  // Asks the running game each time, so it stays right after a restart, when a kept reference
  // would not.
  static Click& wallet() { return *Game().click; }
  static float Gold() { return wallet().totalGold; }

  // What one more tap brings.
  float TapOnce() {
    // The difference of two floats is exact only while the gold is small; beside a huge sum, a few
    // coins vanish.
    const float before = Gold();
    Tap("PlayField");
    return Gold() - before;
  }
  // Drums on the street until the fever reaches a stage; returns the number of taps.
  int TapUntilStage(int stage) {
    // The limit of 1000 ends the loop if the stage is never reached. A stage already reached takes
    // 0 taps.
    int taps = 0;
    for (; wallet()._feverType < stage && taps < 1000; ++taps) Tap("PlayField");
    return taps;
  }
  std::size_t CoinsInFlight() {
    // Coins at rest stay in the container but are hidden, so only the shown ones count.
    return std::ranges::count_if(player().FindShown("Effects/Coins")->children(),
                                 [](const auto& coin) { return coin->IsShown(); });
  }
};

TEST_F(Tapping, ANewPlayerIsLedFromTheFirstTapToTheFirstLevel) {
  Start();
  EXPECT_EQ(TextOf("Band/Gold"), "0");
  EXPECT_EQ(TextOf("Band/Mana"), "3");
  EXPECT_EQ(TextOf("Band/GoldenMana"), "1");
  EXPECT_TRUE(IsShown("TapHint"));

  Tap("PlayField", 9);
  EXPECT_EQ(TextOf("TapScore"), "+1");
  EXPECT_EQ(CoinsInFlight(), 9u);
  EXPECT_EQ(audio.TimesPlayed("effects/DrovikCoin"), 9);
  Tap("OnClickMainMenuBtn:m_Drovik");
  // Nine coins are one short of the price of 10, so the level stays at 0.
  Tap("PurchasedUpgrad");
  EXPECT_EQ(TextOf("NowInfo"), "Drovik Lv0");

  // Lands on the street although the panel is open, and brings the tenth coin.
  player().Tap(Vec2{100, 660});  // above the half-height panel
  // Long enough for coins and score to fade away, and for the hint to move from tapping to
  // levelling.
  Wait(1.1);
  EXPECT_EQ(CoinsInFlight(), 0u);
  EXPECT_FALSE(IsShown("TapScore"));
  EXPECT_FALSE(IsShown("TapHint"));
  EXPECT_TRUE(IsShown("LevelHint"));
  EXPECT_TRUE(IsShown("OnClickMainMenuBtn:m_Drovik/Mark"));

  Tap("PurchasedUpgrad");
  // The panel already shows the next level, for 11. The first cost 10 and used up all the gold.
  EXPECT_EQ(TextOf("ItemInfo"), "11\n+2/tap");
  EXPECT_EQ(Gold(), 0);
  Back();
  EXPECT_EQ(TapOnce(), 2);

  Restart();
  EXPECT_EQ(TextOf("Band/Gold"), "2");
  EXPECT_EQ(TextOf("PerTap"), "2 / tap");
  EXPECT_FALSE(IsShown("TapHint") || IsShown("LevelHint"));
}

// The whole climb by touch, but for the debug panel's gold, which stands in for the hours of play
// before a player can afford a worker and the hermit.
TEST_F(Tapping, ANewGameGoesThroughTheFeverAndEveryBoostToTheHermit) {
  settings.Set("debug", "true");
  Start();
  TapUntilStage(1);
  EXPECT_EQ(TextOf("FeverFactor"), "x1.2");
  Tap("OnClickMainMenuBtn:m_Drovik");
  // How many levels a second's hold buys depends on the gold at hand, so the level is read and
  // used below instead of being fixed.
  Hold("PurchasedUpgrad", 1);
  const int level = GameSave().ceocount;
  EXPECT_GE(level, 2);
  Back();
  Wait(15);  // for the fever to pass
  ASSERT_FALSE(IsShown("FeverFactor"));
  const float per_tap = TapOnce();
  // Level n adds n coins to the single one of the start: level 2 gives 1 + 2 + 1 = 4.
  EXPECT_EQ(per_tap, static_cast<float>(level * (level + 1) / 2 + 1));

  Tap("OnMenu");
  Wait(0.3);
  Tap("OnClickOffExplan");
  Tap("SkillPlay:0");
  EXPECT_EQ(TapOnce(), per_tap * 10);
  EXPECT_FALSE(CanPress("SkillPlay:2"));  // while a tap boost runs
  // Boosts last ten seconds, and the next one on taps has to wait for that.
  Wait(10);
  Tap("SkillPlay:2");
  EXPECT_EQ(TapOnce(), per_tap * 100);
  Wait(10);
  Tap("SkillPlay:3");
  EXPECT_TRUE(IsShown("LackOfMana"));
  Back();
  Tap("OnClickMainMenuBtn:m_Shop");
  Tap("OnClickLikeFacebook");
  Back();

  Tap("OnClickDebugMode");
  Wait(0.5);
  Tap("Cheat:1", 2);
  Tap("DebugOption/Panel/OnClickClose");
  Tap("OnClickMainMenuBtn:m_CrazyMan");
  Tap("UnlockProxyDrovik");
  Tap("OnClickMainMenuBtn:m_Alba");
  Wait(0.3);
  Tap("PurchaseAlba:0");
  Back();  // the worker's story card
  Tap("OnClickPopupfalse");
  // So much gold swallows a few coins a second, so the income is read where the player sees it.
  const auto per_second = [this] {
    // Four characters are enough to tell 2, 20 and 200 apart, whatever follows the number.
    Wait(0.5);
    return TextOf("PerSecond").substr(0, 4);
  };
  EXPECT_EQ(per_second(), "2 / ");
  Tap("SkillPlay:1");
  EXPECT_EQ(per_second(), "20 /");
  EXPECT_FALSE(CanPress("SkillPlay:3"));
  Wait(10);
  Tap("SkillPlay:3");
  EXPECT_EQ(per_second(), "200 ");
  EXPECT_EQ(wallet().Mana(), 1);
  EXPECT_EQ(wallet().GoldMana(), 0);
  Wait(10);

  const float before = Gold();
  Tap("OnClickPlayDosa");
  Wait(10.5);
  // The hermit brings a hundred taps' worth in about ten seconds, give or take two taps.
  EXPECT_NEAR(Gold() - before, per_tap * 100, per_tap * 2);
  EXPECT_FALSE(CanPress("OnClickPlayDosa"));

  Restart();
  EXPECT_EQ(GameSave().ceocount, level);
  EXPECT_EQ(GameSave().countDosa, (std::array{1, 1, 1}));
  EXPECT_FALSE(CanPress("OnClickPlayDosa"));  // still napping
}

TEST_F(Tapping, OnlyTheLandingOfEachFingerOnTheStreetCounts) {
  Start();
  // Both fingers stay down for the whole second: two landings bring two coins, and holding brings
  // no more.
  player().engine().input().PointerDown(1, {200, 400});
  player().engine().input().PointerDown(2, {400, 400});
  Wait(1);
  EXPECT_EQ(Gold(), 2);

  player().Tap(Vec2{300, 990});  // the header
  Tap("OnMenu");
  EXPECT_EQ(Gold(), 2);
}

TEST_F(Tapping, TheStreetRestsDuringTheSideGames) {
  Start();
  Tap("PlayField", 10);
  wallet().bPlayingOthergame = true;
  // During a side game the gauge must stand still, neither filling with the tap nor draining in
  // the two seconds.
  const float gauge = wallet().m_FeverGageFillMount;
  EXPECT_EQ(TapOnce(), 0);
  Wait(2);
  EXPECT_EQ(wallet().m_FeverGageFillMount, gauge);

  wallet().bPlayingOthergame = false;
  wallet().ColliderOff();
  EXPECT_FALSE(CanPress("PlayField"));
  wallet().ColliderOn();
  EXPECT_EQ(TapOnce(), 1);
}

TEST_F(Tapping, TheCoinRingWrapsAndCanBeSwitchedOff) {
  Start();
  // Calls the tap directly, so that no frame passes between and no coin lands early. There are 150
  // coins, so the last ten taps reuse some still in flight.
  for (int tap = 0; tap < 160; ++tap) wallet().AutoClicked();
  EXPECT_EQ(CoinsInFlight(), 150u);
  Wait(1.1);
  EXPECT_EQ(CoinsInFlight(), 0u);

  Tap("OnClickMainMenuBtn:b_Option");
  Tap("OnClickCoinEffectBtn");
  // The switch has to be stored, and it stops only the flying coins: the tap still pays.
  Restart();
  EXPECT_EQ(TapOnce(), 1);
  EXPECT_EQ(CoinsInFlight(), 0u);
}

TEST_F(Tapping, TheFeverClimbsFiveStagesAndDrainsAgain) {
  // Level 10 makes a tap worth 1 + 55 = 56. With the pace given below, 103 taps take about 3.4 s,
  // in which some 23 units drain away and about 80 remain.
  SeedPlain("ceocount", 10);
  Start();
  // Thirty taps a second against a drain of one per 0.15 s.
  EXPECT_NEAR(TapUntilStage(1), 103, 2);
  EXPECT_EQ(TextOf("FeverFactor"), "x1.2");
  EXPECT_TRUE(Shows("FEVER!"));
  EXPECT_NEAR(wallet().m_FeverGageFillMount, 10, 1.3);
  EXPECT_NEAR(TapOnce(), 56 * 1.2, 0.01);

  TapUntilStage(4);
  // Far more taps than the last stage needs, to show that the gauge stops at its top instead of
  // growing on.
  Tap("PlayField", 250);
  EXPECT_LE(wallet().m_FeverGageFillMount, 130);
  EXPECT_NEAR(TapOnce(), 56 * 1.5, 0.01);

  // The two waits close in on the moment when the top stage gives way: between 12.5 and 13.3
  // seconds.
  Wait(12.5);
  EXPECT_EQ(TextOf("FeverFactor"), "x1.5");
  Wait(0.8);
  EXPECT_EQ(TextOf("FeverFactor"), "x1.4");
  EXPECT_GT(wallet().m_FeverGageFillMount, 115);  // a lower stage begins full

  Wait(60);
  EXPECT_FALSE(IsShown("FeverFactor"));
  EXPECT_EQ(wallet().m_FeverGageFillMount, 0);
}

TEST_F(Tapping, AHiredMusicianPlaysForTheLengthOfTheFever) {
  // Sums the three volumes, because which of the hired musicians plays is left to the game.
  const auto music = [this] {
    return audio.VolumeOf("music/Rocker") + audio.VolumeOf("music/Pianist") +
           audio.VolumeOf("music/Fashionistar");
  };
  const auto performances = [] {
    return PlainStore().GetInt("Guitar") + PlainStore().GetInt("Pianist") +
           PlainStore().GetInt("Fashionistar");
  };
  // First without any worker: the fever comes, but nobody plays.
  Start();
  TapUntilStage(1);
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(performances(), 0);
  // Stops the game before seeding, so that the next start takes up the workers.
  Kill();

  for (const char* worker : {"count1", "count3", "count4"}) SeedPlain(worker, 1);
  Start();
  TapUntilStage(1);
  EXPECT_GT(music(), 0);
  while (wallet()._feverType > 0) player().Step();
  // Two taps are enough, since the gauge is still almost full just after the fever has gone.
  Tap("PlayField", 2);  // back into the fever while the music is fading
  Wait(0.5);
  EXPECT_GT(music(), 0);
  // The second fever counts as a new performance, although the first one's music had not ended.
  EXPECT_EQ(performances(), 2);
  Wait(3);
  EXPECT_EQ(music(), 0);
}

TEST_F(Tapping, AMouseFillsTheGaugeTwentyTimesAsFast) {
  device.info.is_phone = false;
  Start();
  // About a twentieth of the hundred or so taps that a finger needs.
  EXPECT_LE(TapUntilStage(1), 5);
}

TEST_F(Tapping, HoldingTheButtonBuysLevelAfterLevel) {
  SeedPlain("gold", 1e6f);
  SeedPlain("ceocount", 90);
  Start();
  Tap("OnClickMainMenuBtn:m_Drovik");
  Wait(0.5);
  // Quick taps buy one each, even when one of them is down half a second after another.
  for (int tap = 0; tap < 3; ++tap) Hold("PurchasedUpgrad", 0.3);
  EXPECT_EQ(GameSave().ceocount, 93);

  // At 0.5 s, at each of the next five tenths, and on release.
  Hold("PurchasedUpgrad", 1.03);
  Wait(1);
  EXPECT_EQ(GameSave().ceocount, 100);
  // Level 100 gives 1 + 5050 = 5051, written as "5K51".
  EXPECT_EQ(TextOf("PerTap"), "5K51 / tap");
  // Buying in a row must report the milestone just once.
  EXPECT_EQ(analytics.Count("Drovik_Lv100"), 1);
}

TEST_F(Tapping, Level500OpensTheDungeonAndBringsBackAMemory) {
  SeedPlain("gold", 1e13f);
  SeedPlain("ceocount", 499);
  Start();
  // The notice can be pressed only while the dungeon is locked, so its going marks the opening.
  EXPECT_TRUE(CanPress("OnClickLockNotice"));
  Tap("OnClickMainMenuBtn:m_Drovik");
  Tap("PurchasedUpgrad");
  EXPECT_TRUE(IsShown("CardMessage"));
  Back();
  EXPECT_FALSE(CanPress("OnClickLockNotice"));
}

TEST_F(Tapping, AutomaticTappingKeepsItsPaceAndOutlastsARestart) {
  Start();
  Tap("OnClickPurAuto", 3);  // on, off, on
  float before = Gold();
  Wait(5);
  // Ten taps a second. They leave the gauge and the coin sound alone, as the next two checks show.
  EXPECT_NEAR(Gold() - before, 50, 1);
  EXPECT_EQ(wallet().m_FeverGageFillMount, 0);
  EXPECT_EQ(audio.TimesPlayed("effects/DrovikCoin"), 0);

  Restart();
  EXPECT_EQ(TextOf("AutoTap"), "ON");
  // Taken afresh, since the gold has moved on during the restart.
  before = Gold();
  Wait(1);
  EXPECT_NEAR(Gold() - before, 10, 1);
  Tap("OnClickPurAuto");
  before = Gold();
  Wait(1);
  EXPECT_EQ(Gold(), before);
}

TEST_F(Tapping, TheBuffBoardAccountsForEveryFactorOfATap) {
  Start();
  Tap("OpenBuffBoard");
  EXPECT_EQ(TextOf("Headline"), "Gold per tap : 1");
  Kill();

  // Two workers stand at 20, where they awaken, and the third is one short, to be bought below.
  SeedPlain("ceocount", 10);
  SeedPlain("count1", 20);
  SeedPlain("count2", 20);
  SeedPlain("count3", 19);
  SeedPlain("itemData_Dress", std::string("0|0|0|0|0|1|1"));
  SeedSecond("antiqueLv0", 25);
  SeedSecond("ClickReviveCoefficient", 200);
  Start();
  // Level 10 gives 56, then +80% for workers, +10% for outfits, +50% for the antique and +200% for
  // revivals: 498.96, shown as 499.
  EXPECT_NEAR(wallet().GetTotalGPC(), 56 * 1.8 * 1.1 * 1.5 * 3, 0.01);
  Tap("OpenBuffBoard");
  EXPECT_EQ(TextOf("Headline"), "Gold per tap : 499 (base 56)");
  EXPECT_EQ(TextOf("Buff1"), "Awakened workers + 80 %");
  EXPECT_EQ(TextOf("Buff5"), "Outfits + 10 %");
  EXPECT_TRUE(TextOf("Buff6").ends_with("+ 50%"));
  EXPECT_EQ(TextOf("Buff7"), "Revival :  + 200%");
  Back();

  wallet().AddGold(1e9f);
  Tap("OnClickMainMenuBtn:m_Alba");
  Wait(0.3);
  Tap("PurchaseAlba:2");
  Wait(0.3);
  EXPECT_EQ(TextOf("AwakeningPopup/Panel/Picture/Total"), " + 150%");
  // The 277 leaves out the awakened workers altogether: 56 x 1.1 x 1.5 x 3 = 277.2. With the third
  // worker's 70% added to the 80%, it is times 2.5, which makes 693.
  EXPECT_EQ(TextOf("BeforeAndAfter"), "Gold per tap\n277 -> 693");
  Tap("AwakeningPopup/Panel/OnClickCloseBtn");
  EXPECT_FALSE(IsShown("AwakeningPopup"));

  Back();
  Tap("OpenBuffBoard");
  // The mark tells of news on the second page and goes once that page is opened.
  EXPECT_TRUE(IsShown("OnBtnClick:1/Mark"));
  Tap("OnBtnClick:1");
  EXPECT_FALSE(IsShown("OnBtnClick:1/Mark"));
  EXPECT_FALSE(IsShown("Headline"));
  EXPECT_TRUE(TextOf("Tile3").ends_with("\n+70%"));
  const auto& tiles = SceneRoot().GetAll<Alba20Buff>().front()->albaImgs;
  // The tiles count from 0, so index 2 is the third worker, now awake and in full colour, and
  // index 3 is one still asleep.
  EXPECT_EQ(tiles[2]->color, kWhite);
  EXPECT_NE(tiles[3]->color, kWhite);
}

TEST_F(Tapping, ExtremeSavesKeepTheWalletSound) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The smallest int is written as -kMost - 1, because its positive counterpart does not fit an
  // int.
  for (const int extreme : {kMost, -kMost - 1}) {
    // Infinite gold is a trap for sums: infinity minus infinity is NaN, and a NaN would stay in
    // the wallet for good.
    SeedPlain("gold", std::numeric_limits<float>::infinity());
    for (const char* key : {"ceocount", "cash", "cashSuper", "AUTO", "FMenu", "Guitar"}) {
      SeedPlain(key, extreme);
    }
    for (const char* key : {"skillLv0", "ClickReviveCoefficient"}) SeedSecond(key, extreme);
    Start();
    Tap("OnClickMainMenuBtn:m_Drovik");
    Tap("PurchasedUpgrad");
    Tap("OpenSkills");
    Back();
    Back();
    Tap("PlayField");
    // Adding the extreme to itself has to stop at the limit instead of wrapping round, so the mana
    // stays as it was seeded.
    wallet().AddCash(extreme);
    EXPECT_FALSE(std::isnan(Gold()));
    EXPECT_EQ(wallet().Mana(), extreme);
    // The next round seeds the stores anew, which needs the game stopped.
    Kill();
  }
}

}  // namespace
}  // namespace drovik
