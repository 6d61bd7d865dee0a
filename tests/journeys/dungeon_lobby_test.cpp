#include "core/sound_manager.h"
#include "core/state/save.h"
#include "platform/widgets/image.h"
#include "support/dungeon_journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class DungeonLobby : public DungeonJourney {
 protected:
  void SeedMatchEnded(double seconds_ago) {
    SeedSecond("DungeonCooldownTime", device.Now().AddSeconds(-seconds_ago).ToText());
  }
  void SeedTimeAway(double seconds) {
    SeedPlain("ExitTime", device.Now().AddSeconds(-seconds).ToText());
  }
  void GiveUpAMatch() {
    BeginMatch();
    Tap("DungeonPressBackButton");
    Tap("OnClickBack");
  }
  bool IsTinted(std::string_view row) {
    return player().FindShown(row)->Get<Image>()->color != kWhite;
  }
};

TEST_F(DungeonLobby, OnlyTheOpenFloorCanBePressed) {
  SeedSecond("DungeonCurrentLevel", 13);
  StartInLobby();
  EXPECT_EQ(TextOf("DungeonLobby/Title"), "Golden Tower Stage 2");
  for (int floor = 1; floor <= 10; ++floor) {
    EXPECT_EQ(CanPress(Key("Floor", floor) + "/OnClickPlayGame"), floor == 3) << floor;
    EXPECT_EQ(IsShown(Key("Floor", floor) + "/Clear"), floor < 3) << floor;
  }
}

TEST_F(DungeonLobby, TheComicGreetsOnlyTheFirstVisit) {
  SeedPlain("IsOpenDungeonFirst", 1);
  StartInLobby();
  EXPECT_TRUE(IsShown("Comic"));
  EXPECT_FALSE(CanPress("OnClickPlayGame"));
  Tap("CartoonClose");
  EXPECT_TRUE(CanPress("OnClickPlayGame"));
  Restart();
  EnterLobby();
  EXPECT_FALSE(IsShown("Comic"));
}

TEST_F(DungeonLobby, TheBackKeyClosesItsPopupsThenItselfAndGivesTheSoundBack) {
  SeedSecond("myGoldbar", 100'000.0f);
  StartInLobby();
  EXPECT_GT(audio.VolumeOf("music/DungeonLobby"), 0);
  Tap("OnClickUpgrade:1");
  Tap("OnClickAddGPC1");
  Back();
  EXPECT_FALSE(IsShown("Upgrades"));
  EXPECT_EQ(TextOf("OnClickGPCPopup:1"), "Bars per tap : 1,678");

  Back();
  EXPECT_FALSE(SoundManager::Instance()->isDungeon);
  EXPECT_EQ(audio.VolumeOf("music/DungeonLobby"), 0);
  EXPECT_TRUE(CanPress("OnClickMainMenuBtn:m_Alba"));
}

TEST_F(DungeonLobby, AFirstBackKeyOnlyBringsTheCoveredMenuBarBackAndAsksForASecond) {
  StartInLobby();
  Back();
  EXPECT_TRUE(Shows(Tr("Shell_BackAgain")));
  EXPECT_FALSE(CanPress("OnClickMainMenuBtn:m_Alba"));
  Back();
  EXPECT_FALSE(IsShown("DungeonLobby"));
}

TEST_F(DungeonLobby, SwitchedOffSoundStaysOff) {
  SeedPlain("PianistSoundPlay", 1);
  SeedPlain("EffectSoundPlay", 1);
  StartInLobby();
  EXPECT_EQ(audio.VolumeOf("music/DungeonLobby"), 0);
  BeginMatch();
  EXPECT_EQ(audio.VolumeOf("music/DungeonDuel"), 0);
  EXPECT_EQ(audio.VolumeOf("effects/DuelEnemy"), 0);
}

TEST_F(DungeonLobby, TimeAwayShortensAnEarlierCooldownWhichThenRunsOut) {
  SeedMatchEnded(59);
  SeedTimeAway(30);
  StartInLobby();
  EXPECT_EQ(TextOf("Cooldown/Panel/Timer"), "01:30");
  Wait(89);
  EXPECT_FALSE(CanPress("OnClickPlayGame"));
  Wait(2.1);
  EXPECT_TRUE(CanPress("OnClickPlayGame"));
}

TEST_F(DungeonLobby, TimeAwayDoesNotShortenALaterCooldownButManaAndTheBonusEndIt) {
  SeedTimeAway(3600);
  SeedPlain("cash", 1);
  StartInLobby();
  GiveUpAMatch();
  EXPECT_EQ(TextOf("Cooldown/Panel/Timer"), "02:59");
  Tap("OnClickResetCooldownTimeMana");
  EXPECT_EQ(Game().click->Mana(), 0);

  GiveUpAMatch();
  Restart();
  EnterLobby();
  EXPECT_FALSE(CanPress("OnClickResetCooldownTimeMana"));
  Tap("OnClickResetCooldownTimeAd");
  Tap("OnClickLobbyClose");
  EnterLobby();
  EXPECT_TRUE(CanPress("OnClickPlayGame"));
}

TEST_F(DungeonLobby, AnUnreadableStampIsNoCooldownAndAFutureOneIsAWholeOne) {
  SeedSecond("DungeonCooldownTime", std::string("soon"));
  StartInLobby();
  EXPECT_TRUE(CanPress("OnClickPlayGame"));
  Kill();

  SeedSecond("DungeonCooldownTime", std::string("01.01.2999 00:00:00"));
  SeedTimeAway(0);
  StartInLobby();
  EXPECT_EQ(TextOf("Cooldown/Panel/Timer"), "03:00");
  EXPECT_FALSE(CanPress("OnClickPlayGame"));
}

TEST_F(DungeonLobby, UpgradesAreTintedAndSoldOnlyWhenTheyCanBePaid) {
  SeedSecond("myGoldbar", 99'999.0f);
  SeedSecond("criticalRate", 0);
  SeedPlain("cash", 3);
  StartInLobby();
  Tap("OnClickUpgrade:1");
  EXPECT_FALSE(IsShown("AddGoldBar"));
  struct Line {
    std::string row, buy, effect, price;
    bool tinted;
  };
  for (const Line& line :
       {Line{"add1", "OnClickAddGPC1", "0 -> 10", "100,000", false},
        Line{"add2", "OnClickAddGPC2", "0 -> 20", "3", true},
        Line{"critical", "OnClickCriticalGPC", "50.0% -> 51.0%", "100,000", false},
        Line{"chance", "OnClickCriticalRate", "1.0% -> 1.1%", "100,000", false},
        Line{"burst", "OnClickSkill1", "x 10 -> x 15", "5", false},
        Line{"freeze", "OnClickSkill2", "1.0s -> 1.1s", "1", true}}) {
    EXPECT_EQ(TextOf(line.row + "/Effect"), line.effect);
    EXPECT_EQ(TextOf(line.buy + "/Price/Amount"), line.price);
    EXPECT_EQ(IsTinted(line.row), line.tinted) << line.row;
  }

  Tap("OnClickAddGPC1");
  Tap("OnClickSkill1");
  Tap("OnClickAddGPC2", 2);
  EXPECT_EQ(data()._myGoldbar, 99'999);
  EXPECT_EQ(data()._skill1, 1);
  EXPECT_EQ(Game().click->Mana(), 0);
  EXPECT_EQ(TextOf("add2/Effect"), "20 -> 40");
  EXPECT_FALSE(IsTinted("add2"));
}

TEST_F(DungeonLobby, TheNextFreezeIsWrittenInItsShortestForm) {
  SeedSecond("DungeonSkill2", 10);
  StartInLobby();
  Tap("OnClickUpgrade:1");
  EXPECT_EQ(TextOf("freeze/Effect"), "1.9s -> 2s");
}

TEST_F(DungeonLobby, EachCappedUpgradeStopsAtItsCap) {
  settings.Set("debug", "true");
  SeedSecond("criticalGPC", 249);
  SeedSecond("criticalRate", 189);
  SeedSecond("DungeonSkill1", 98);
  SeedSecond("DungeonSkill2", 40);
  SeedPlain("cash", 100);
  StartInLobby();
  Tap("OnClickUpgrade:1");
  Tap("AddGoldBar", 2);

  struct Case {
    std::string row, buy, effect;
  };
  for (const Case& upgrade :
       {Case{"critical", "OnClickCriticalGPC", "300.0%"},
        Case{"chance", "OnClickCriticalRate", "20.0%"}, Case{"burst", "OnClickSkill1", "x 500"},
        Case{"freeze", "OnClickSkill2", "5.0s"}}) {
    Tap(upgrade.buy, 2);
    EXPECT_EQ(TextOf(upgrade.row + "/Effect"), upgrade.effect);
    EXPECT_TRUE(IsShown(upgrade.row + "/Max")) << upgrade.row;
    EXPECT_FALSE(IsTinted(upgrade.row));
  }
  Restart();
  EXPECT_EQ(data()._myGoldbar, 100'000'000 - 25'000'000 - 19'000'000);
  EXPECT_EQ(Game().click->Mana(), 100 - 5 - 40);
  EXPECT_EQ(data()._skill2, 41);
}

TEST_F(DungeonLobby, TheChartWeighsEachSource) {
  Start();
  Save& save = GameSave();
  save.albaLevels[1] = 3;
  save.albaLevels[16] = 2;
  save.alba20Level[7] = 1;
  save.counterM[14] = 1;
  save.lv_city[0] = 2;
  save.lv_city[9] = 100'000'000;
  save.isBoughtPlanets[6] = 1;
  EnterLobby();
  Tap("OnClickGPCPopup:1");

  const std::string left = TextOf("Column1");
  const std::string right = TextOf("Column2");
  EXPECT_NE(left.find(Tr("U44") + " 4\n"), std::string::npos);
  EXPECT_NE(left.find(Tr("P179") + " 12\n" + Tr("U119") + " 0\n"), std::string::npos);
  EXPECT_TRUE(right.starts_with(Tr("U160") + " 115\n"));
  EXPECT_NE(right.find(Tr("U95") + " 205\nCity 1 110\nCity 2 0\n"), std::string::npos);
  EXPECT_NE(right.find("City 10 5000000100\n"), std::string::npos);
  EXPECT_TRUE(right.ends_with(Tr("U275") + " 1500\n"));
}

}  // namespace
}  // namespace drovik
