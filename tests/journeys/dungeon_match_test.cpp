#include "core/state/save.h"
#include "income/assets/total_asset.h"
#include "platform/engine/input.h"
#include "platform/text/localization.h"
#include "platform/widgets/image.h"
#include "support/dungeon_journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class DungeonMatch : public DungeonJourney {
 protected:
  double EnemyGainIn(double seconds) {
    const double before = EnemyTotal();
    Wait(seconds);
    return EnemyTotal() - before;
  }
  Sprite RivalPicture() { return player().FindShown("Rival/Pose/Body")->Get<Image>()->sprite(); }
};

TEST_F(DungeonMatch, AWinPaysBothPilesClearsTheFloorAndRaisesGoldPerSecond) {
  SeedPlain("count1", 1);
  StartInLobby();
  const float income = GameSave().GetGoldPerSec();
  ASSERT_GT(income, 0);
  BeginMatch();
  EXPECT_EQ(TextOf("Stage"), Tr("P109") + " 1 - 1F");
  TapField(400);
  FinishMatch();

  EXPECT_TRUE(IsShown("Result/Win"));
  EXPECT_EQ(RivalPicture(), "dungeon/rival1_lose");
  EXPECT_TRUE(Shows("Tipp the Bellhop gathered : " + TextOf("EnemyScore/Total")));
  EXPECT_TRUE(Shows("+ 1%\n[ 1% / 100 % (max) ]"));
  EXPECT_EQ(analytics.Count("Dungeon_0"), 1);
  const double prize = MyTotal() + EnemyTotal();
  EXPECT_EQ(NumberOf("Goldbars"), prize);

  Restart();
  EXPECT_EQ(data()._myGoldbar, prize);
  EXPECT_EQ(data()._currentLevel, 2);
  EXPECT_EQ(Game().click->Mana(), 5);
  EXPECT_EQ(Game().click->GoldMana(), 1);
  EXPECT_FLOAT_EQ(GameSave().GetGoldPerSec(), income * 1.01f);
}

TEST_F(DungeonMatch, ALossAndATiePayOnlyTheOwnPileAndOfferBothRestarts) {
  SeedPlain("cash", 1);
  StartInLobby();
  BeginMatch();
  TapField(3);
  FinishMatch();
  EXPECT_TRUE(IsShown("Result/Lose"));
  EXPECT_EQ(data()._myGoldbar, 3 * kPerTap);

  const double target = EnemyTotal();
  Tap("OnClickRestartMana");
  EXPECT_EQ(Game().click->Mana(), 0);
  EXPECT_EQ(EnemyTotal(), 0);
  Wait(kCountDown);
  TapField(static_cast<int>(target / kPerTap));
  FinishMatch();
  ASSERT_EQ(MyTotal(), EnemyTotal());
  EXPECT_TRUE(IsShown("Result/Lose"));
  EXPECT_EQ(data()._currentLevel, 1);
  EXPECT_EQ(data()._myGoldbar, 3 * kPerTap + target);

  EXPECT_FALSE(CanPress("OnClickRestartMana"));
  Tap("OnClickRestartAd");
  Wait(kCountDown + 1);
  EXPECT_EQ(TextOf("Clock/Seconds"), "59");
}

TEST_F(DungeonMatch, OnlyAFreshFirstFingerOnTheRunningFieldCounts) {
  StartInLobby();
  Tap("OnClickPlayGame");
  TapField(2);
  Tap("OnClickSkill1");
  Wait(kCountDown);
  EXPECT_EQ(MyTotal(), 0);

  const float gold = Game().click->totalGold;
  player().Tap(Vec2{300, 1000});
  player().engine().input().PointerDown(7, {100, 400});
  Wait(1);
  TapField(2);
  Wait(0.3);
  EXPECT_EQ(MyTotal(), kPerTap);
  EXPECT_EQ(Game().click->totalGold, gold);
}

TEST_F(DungeonMatch, ACriticalTapPaysAndShowsItsBonusAndItsCoinArrives) {
  SeedSecond("criticalRate", 1000);
  StartInLobby();
  BeginMatch();
  TapField(31);
  EXPECT_EQ(TextOf("CriticalText0"), "2,502");
  EXPECT_TRUE(IsShown("MyCoins/Coin30"));
  Wait(1.3);
  EXPECT_EQ(MyTotal(), 31 * 2502);
  EXPECT_FALSE(IsShown("MyCoins/Coin30"));
  EXPECT_FALSE(IsShown("CriticalText0"));
}

TEST_F(DungeonMatch, BothSkillsWorkAndThenRestForThirtySeconds) {
  SeedSecond("DungeonSkill1", 3);
  SeedSecond("DungeonSkill2", 21);
  StartInLobby();
  BeginMatch();
  Tap("OnClickSkill1");
  Tap("OnClickSkill2");
  Wait(0.3);
  EXPECT_EQ(MyTotal(), 20 * kPerTap);
  const auto bars = player().FindShown("GoldRush/Bars")->children();
  EXPECT_EQ(std::ranges::count(bars, true, &Object::IsShown), 3);
  EXPECT_TRUE(IsShown("Ice"));
  EXPECT_EQ(EnemyGainIn(2.6), 0);
  EXPECT_GT(EnemyGainIn(1), 0);
  EXPECT_FALSE(IsShown("Ice"));
  EXPECT_FALSE(IsShown("GoldRush"));

  Wait(25.5);
  EXPECT_EQ(TextOf("OnClickSkill1/Cooldown"), "1");
  EXPECT_FALSE(CanPress("OnClickSkill1"));
  EXPECT_FALSE(CanPress("OnClickSkill2"));
  Wait(1);
  EXPECT_TRUE(CanPress("OnClickSkill1"));
  EXPECT_TRUE(CanPress("OnClickSkill2"));
}

TEST_F(DungeonMatch, TheHurryUpDoublesEvenAFrozenEnemyButNotTheNextMatch) {
  SeedSecond("DungeonSkill2", 41);
  StartInLobby();
  BeginMatch();
  const double usual = EnemyGainIn(4);
  Wait(43);
  EXPECT_FALSE(IsShown("HurryUp"));
  Tap("OnClickSkill2");
  Wait(5.5);
  EXPECT_TRUE(IsShown("HurryUp"));
  EXPECT_NEAR(EnemyGainIn(4), 2 * usual, 4 * kPerTap);
  FinishMatch();

  // This freeze would outlast the match and the next count-down.
  Tap("OnClickRestartAd");
  Wait(kCountDown + 59.5);
  Tap("OnClickSkill2");
  Wait(0.8);
  Tap("OnClickRestartAd");
  Wait(kCountDown);
  EXPECT_FALSE(IsShown("Ice"));
  EXPECT_NEAR(EnemyGainIn(4), usual, kPerTap);
  EXPECT_NEAR(EnemyGainIn(4), usual, 2 * kPerTap);
}

TEST_F(DungeonMatch, ThePauseStopsAllGameTime) {
  SeedPlain("count1", 1);
  StartInLobby();
  BeginMatch();
  Tap("OnClickSkill1");
  Wait(2.5);
  Tap("DungeonPressBackButton");
  const float gold = Game().click->totalGold;
  EXPECT_EQ(EnemyGainIn(10), 0);
  EXPECT_EQ(TextOf("Clock/Seconds"), "58");
  EXPECT_EQ(TextOf("OnClickSkill1/Cooldown"), "28");
  EXPECT_EQ(Game().click->totalGold, gold);
  EXPECT_EQ(audio.VolumeOf("music/DungeonDuel"), 0);

  Tap("OnClickPlay");
  EXPECT_GT(EnemyGainIn(1), 0);
  EXPECT_EQ(TextOf("Clock/Seconds"), "57");
  EXPECT_GT(Game().click->totalGold, gold);
  EXPECT_GT(audio.VolumeOf("music/DungeonDuel"), 0);
}

TEST_F(DungeonMatch, LeavingFromThePausePaysNothingAndLeavesTheNextMatchFresh) {
  StartInLobby();
  BeginMatch();
  TapField(5);
  Tap("OnClickSkill2");
  Tap("DungeonPressBackButton");
  Tap("OnClickBack");
  EXPECT_EQ(data()._myGoldbar, 0);
  EXPECT_EQ(Time().scale(), 1);
  EXPECT_FALSE(Game().click->bPlayingOthergame);
  EXPECT_TRUE(IsShown("DungeonLobby/Cooldown"));

  Wait(2);
  Tap("OnClickResetCooldownTimeAd");
  Tap("OnClickPlayGame");
  EXPECT_FALSE(IsShown("MyCoins/Coin4"));
  EXPECT_FALSE(IsShown("Pause"));
  Wait(kCountDown);
  EXPECT_EQ(MyTotal(), 0);
  Tap("OnClickSkill2");
  Wait(0.7);
  EXPECT_TRUE(IsShown("Ice"));
}

TEST_F(DungeonMatch, TheBackKeyPausesThenClosesTheResultThenLeaves) {
  StartInLobby();
  BeginMatch();
  Back();
  EXPECT_TRUE(IsShown("Pause"));
  Back();
  Tap("OnClickPlay");
  FinishMatch();
  Tap("OnClickRestartAd");
  Back();
  EXPECT_FALSE(IsShown("Pause"));  // not during the count-down
  Wait(kCountDown);
  FinishMatch();
  Back();
  EXPECT_FALSE(IsShown("Result"));
  EXPECT_TRUE(CanPress("OnClickGetOut"));
  Back();
  EXPECT_TRUE(IsShown("DungeonLobby"));
  EXPECT_FALSE(IsShown("Dungeon"));
}

TEST_F(DungeonMatch, TheTenthFloorClearsTheStageAndTheBonusStopsAtItsMaximum) {
  SeedChampion();
  SeedSecond("addGPC1", 1'000'000);
  SeedSecond("DungeonCurrentLevel", 100);
  StartInLobby();
  WinMatch();
  EXPECT_EQ(TextOf("Win/Bonus"), Tr("GPSBonusBuff") + "\n[ 100% / 100 % (max) ]");
  EXPECT_TRUE(Shows("You gathered : 5,000,83")) << "beyond 32 bits";
  EXPECT_EQ(analytics.Count("Dungeon_9"), 0);
  Tap("OnClickGetOut");
  Tap("StageClearOnOff:0");
  EXPECT_EQ(TextOf("DungeonLobby/Title"), "Golden Tower Stage 11");

  Tap("OnClickResetCooldownTimeAd");
  EXPECT_TRUE(CanPress("Floor1/OnClickPlayGame"));
  WinMatch();
  Tap("OnClickGetOut");
  EXPECT_FALSE(IsShown("StageClear"));
}

TEST_F(DungeonMatch, TheMainGamesEarningsSurviveLeavingTheAppInMidMatch) {
  SeedPlain("count1", 1);
  SeedPlain("counter1", 1);
  for (const bool quit : {true, false}) {
    StartInLobby();
    BeginMatch();
    Wait(20);
    const float gold = Game().click->totalGold;
    const float assets = Game().totalAsset->GetTotalAsset();
    ASSERT_GT(gold, 0);
    ASSERT_GT(assets, 0);
    if (quit) {
      Restart();
    } else {
      player().engine().GoToBackground();
      Kill();
      Start();
    }
    EXPECT_GE(Game().click->totalGold, gold);
    EXPECT_GE(Game().totalAsset->GetTotalAsset(), assets);
    Kill();
  }
}

// A missing picture or a text that does not fit fails the journey by itself.
TEST_F(DungeonMatch, EveryFloorCanBeWonAndEveryLanguageFits) {
  SeedChampion();
  for (int level = 1; level <= 10; ++level) {
    SeedSecond("DungeonCurrentLevel", level);
    SeedSecond("DungeonCooldownTime", std::string());
    SeedPlain("LANGUAGE", std::string(kLanguages[level % kLanguages.size()].name));
    StartInLobby();
    for (const std::string popup : {"OnClickUpgrade", "OnClickGPCPopup"}) {
      Tap(popup + ":1");
      Tap(popup + ":0");
    }
    WinMatch();
    EXPECT_EQ(RivalPicture(), Key("dungeon/rival", level) + "_lose");
    EXPECT_EQ(player().FindShown("Result/Rival")->Get<Image>()->sprite(),
              Key("dungeon/rival", level) + "_head");
    Tap("OnClickGetOut");
    EXPECT_EQ(IsShown("StageClear"), level == 10);
    Kill();
  }
}

TEST_F(DungeonMatch, ExtremeStoredValuesStillPlay) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const char* key : {"DungeonCurrentLevel", "addGPC1", "criticalGPC", "criticalRate",
                          "DungeonSkill1", "DungeonSkill2"}) {
    SeedSecond(key, kMost);
  }
  StartInLobby();
  BeginMatch();
  TapField(2);
  Tap("OnClickSkill1");
  Tap("OnClickSkill2");
  FinishMatch();
  EXPECT_TRUE(IsShown("Result/Win"));
  EXPECT_EQ(data()._currentLevel, kMost);
}

}  // namespace
}  // namespace drovik
