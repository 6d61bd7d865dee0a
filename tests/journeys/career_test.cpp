// The game from the first tap to the last planet, by touch alone.

#include "support/career.h"

#include "dungeon/tower.h"
#include "income/assets/total_asset.h"
#include "support/late_game.h"

namespace drovik {
namespace {

TEST_F(Career, ANewPlayerReachesLevel300RevivesAndBecomesALandlord) {
  device.seed = 20260305;
  Start();
  Wait(1);
  Press("OnClickConnectReward");
  Press("OnClickPurAuto");

  ASSERT_TRUE(ClimbTo(300, 45));
  RecordProperty("minutes_to_level_300", std::to_string(MinutesPlayed()));

  Visit("m_Revival");
  Press("OnClickRevival");
  Press("OnClickRevive");
  Wait(5);
  EXPECT_EQ(GameSave().ceocount, 0);
  EXPECT_EQ(GameSave().GetAlbaLvSum(), 0);
  EXPECT_EQ(Game().d_Revival.ReviveCount, 1);
  EXPECT_GT(Game().click->GetTotalGPC(), 1);

  Press("OnClickPurAuto");
  ASSERT_TRUE(ClimbTo(300, 45));
  const float evening = Gold();
  SleepOnIt();
  EXPECT_GT(Gold(), evening + Config::LAND_COSTS[0]);
  Visit("m_Building");
  Press("LandBuy:1");
  Press("OnClickPopupfalse");
  ASSERT_TRUE(ClimbTo(375, 45));
  RecordProperty("minutes_to_level_375", std::to_string(MinutesPlayed()));

  Restart();
  EXPECT_EQ(GameSave().ceocount, 375);
  EXPECT_TRUE(GameSave().IsRealEstatePurchased(0));
  EXPECT_EQ(Game().d_Revival.ReviveCount, 1);
}

// A player who owns everything, but for what each test takes away.
class LateCareer : public Career {
 protected:
  LateCareer() {
    for (const StoredEntry& entry : LateGame())
      storage.values[{entry.store, entry.key}] = *entry.value;
  }
};

TEST_F(LateCareer, ATycoonClimbsTheWholeTower) {
  SeedPlain("IsOpenDungeonFirst", 1);
  SeedSecond("DungeonCurrentLevel", 1);
  SeedSecond("myGoldbar", 0.0f);
  Start();
  Visit("m_Dungeon");
  Press("CartoonClose");

  const DataDungeon& dungeon = Game().d_Dungeon;
  for (int match = 0; match < tower::kFloors && !HasFailure(); ++match) {
    if (CanPress("OnClickResetCooldownTimeAd")) Tap("OnClickResetCooldownTimeAd");
    Tap("OnClickUpgrade:1");
    Wait(0.3);
    while (dungeon._myGoldbar >= dungeon.GetPriceAddGPC1() && !HasFailure()) Tap("OnClickAddGPC1");
    Tap("OnClickUpgrade:0");
    Tap("OnClickPlayGame");
    for (int second = 0; second < 70 && !IsShown("Result"); ++second) {
      for (const char* skill : {"OnClickSkill1", "OnClickSkill2"}) {
        if (CanPress(skill)) Tap(skill);
      }
      Drum(1);
    }
    Wait(0.5);
    Tap("OnClickGetOut");
  }
  Tap("StageClearOnOff:0");
  Tap("OnClickLobbyClose");

  Restart();
  EXPECT_EQ(Game().d_Dungeon.GetDungeonBonusGPSBuff(), tower::kFloors);
}

TEST_F(Career, ALandlordRemodelsHisFirstBuilding) {
  SeedPlain("ceocount", 300);
  SeedPlain("count1", 10);
  SeedPlain("gold", Config::LAND_COSTS[0]);
  Start();
  const float income = GameSave().GetGoldPerSec();
  Visit("m_Building");
  Press("LandBuy:1");
  Visit("m_Remodeling");
  Press("Step0/OnButtonClick");
  Tap("OnClickAddWorker1", 3);

  // Upgrades pay for themselves only while they are cheap beside the goal.
  const DataRemodeling& work = Game().d_Remodeling;
  const auto pays = [&](double price) {
    return price <= std::min(work._brick, Config::REMODELING_GOAL[0] / 100);
  };
  while (!IsShown("OnClickCompleteConfirmButton") && MinutesPlayed() < 60 && !HasFailure()) {
    if (CanPress("CheckComplete")) Tap("CheckComplete");
    while (pays(work.GetBrickPerClickCost()) && !HasFailure()) Tap("BpcUpClick");
    while (pays(work.GetBrickPerSecCost()) && !HasFailure()) Tap("BpsUpClick");
    Drum(5, {300, 560});
  }
  RecordProperty("minutes_to_remodel", std::to_string(MinutesPlayed()));
  Tap("OnClickCompleteConfirmButton");

  Restart();
  EXPECT_FLOAT_EQ(GameSave().GetGoldPerSec(), income * 1.05f);
}

TEST_F(LateCareer, ATycoonEarnsEveryPlanetAndCollectsFromTheLast) {
  SeedPlain("gold", 0.0f);
  SeedRange("isBoughtPlanet", 0, Config::PLANET_CNT - 1, 0);
  Start();
  for (int planet = 0; planet < Config::PLANET_CNT; ++planet) {
    while (Gold() < GameSave().PlanetPurchaseCosts(planet) && MinutesPlayed() < 10) {
      Press("SkillPlay:3");  // a hundredfold income
      Drum(15);
    }
    Visit("m_Planet");
    Press(Key("Buy_Planet:", planet));
    Press("OnClickPopupfalse");
  }

  Restart();
  EXPECT_TRUE(GameSave().IsGetAllPlanetOpen());
  Visit("m_Planet");
  Press("ShowReceiveMoneyPopup");
  Wait(2);
  EXPECT_TRUE(IsShown("Alien6"));
  const float donations = Game().totalAsset->TotalDonationFromPlanet;
  EXPECT_GT(donations, Config::PLANETS_VALUE.back());
  Tap("ReceiveMoeny");
  EXPECT_LT(Game().totalAsset->TotalDonationFromPlanet, donations);
}

}  // namespace
}  // namespace drovik
