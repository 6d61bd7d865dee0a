#include "core/state/save.h"

#include <cmath>

#include "core/game_manager.h"
#include "events/inventory/pet_list.h"
#include "platform/text/localization.h"
#include "support/journey.h"

namespace drovik {
namespace {

using SaveTest = Journey;

TEST_F(SaveTest, WritesEachTopicUnderItsOwnKeysAndReadsItBack) {
  Start();
  Save& save = GameSave();
  save.albaLevels[16] = 31;
  save._albaTrainingExp[0] = 2.5;
  save.counter[0] = save.counterp[6] = save.counterM[14] = save.alba20Level[3] = 1;
  save.lv_city[9] = 4;
  save.isBoughtPlanets[0] = 1;
  save.countDosa = {1, 2, 3};
  save._skillLv[3] = 7;
  save.itemData_Pet[1] = 1;
  save.SavePet(PetList::DOG);
  Restart();

  for (const auto& [key, value] : {std::pair{"count17", 31},
                                   {"counter1", 1},
                                   {"counterp7", 1},
                                   {"counterM15", 1},
                                   {"count20alba4", 1},
                                   {"countCity10", 4},
                                   {"isBoughtPlanet0", 1},
                                   {"countDosa3", 3},
                                   {"pet", 100},
                                   {"IsOpenDungeonFirst", 1}}) {
    EXPECT_EQ(PlainStore().GetInt(key), value) << key;
  }
  EXPECT_EQ(SecondStore().GetInt("skillLv3"), 7);
  EXPECT_GE(SecondStore().GetDouble("albaTrainingExp0"), 2.5);
  EXPECT_EQ(PlainStore().GetFloat("coster1"), 2e8f);
  EXPECT_EQ(PlainStore().GetFloat("costerM15"), 3e16f);
  EXPECT_EQ(PlainStore().GetString("itemData_Pet"), "0|1|0|0|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(GameSave().pet, PetList::DOG);
}

TEST_F(SaveTest, ReadsOldAndRaggedValues) {
  SeedPlain("itemData_Pet", "0|1||1|x|2|0|0|0|0|0|0|0|9|9");
  SeedPlain("achievementBestRecord2", 7);
  SeedPlain("tr_level", -4);
  SeedPlain("bg", 999);
  SeedPlain("pet", 113);
  Start();

  EXPECT_EQ(GameSave().itemData_Pet, (std::array{0, 1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GameSave().achievementBestRecordFloat[2], 7);
  EXPECT_EQ(GameSave().tr_level, 1);
  EXPECT_EQ(GameSave().pet, Save::kNoPet);
  EXPECT_EQ(Save::LoadBG(), Config::BG_CNT);
  EXPECT_EQ(Save::LoadOtjang(), 1);
}

TEST_F(SaveTest, AutoSavesAfterTenSecondsAndThenEveryMinute) {
  Start();
  Wait(9.5);
  EXPECT_FALSE(IsShown("SaveNote"));
  Wait(1);
  EXPECT_TRUE(IsShown("SaveNote"));
  EXPECT_EQ(PlainStore().GetString("lastConnectTime"), "03/05/2026 12:00:10");
  Wait(59);
  EXPECT_FALSE(IsShown("SaveNote"));
  Wait(1);
  EXPECT_EQ(PlainStore().GetString("lastConnectTime"), "03/05/2026 12:01:10");
}

TEST_F(SaveTest, PlayTimeAddsUpOverRuns) {
  SeedPlain("playTime", 100.0f);
  Start();
  Wait(3);
  Restart(500);
  Wait(2);
  EXPECT_NEAR(GameSave().GetCurrentPlayTime(), 105, 0.1);
}

TEST_F(SaveTest, TheLanguageIsTheStoredOneOrTheDevicesOrEnglish) {
  device.info.locale = "ja_JP.UTF-8";
  Start();
  EXPECT_EQ(Languages().current().name, "Japanese");
  EXPECT_FALSE(PlainStore().Has("LANGUAGE"));

  for (const auto& [stored, chosen] : {std::pair{"Korean", "Korean"}, {"Latin", "English"}}) {
    PlainStore().SetString("LANGUAGE", stored);
    Restart();
    EXPECT_EQ(Languages().current().name, chosen);
  }
}

TEST_F(SaveTest, PricesCompoundWithTheLevel) {
  SeedPlain("ceocount", 100);
  SeedPlain("count1", 3);
  SeedPlain("countCity1", 4);
  SeedSecond("antiqueLv1", 250);  // counts as 200
  SeedSecond("antiqueLv3", 37);
  Start();

  const Save& save = GameSave();
  EXPECT_NEAR(save.DrovikCost(), 1315.01 * 0.6, 0.02);
  EXPECT_EQ(save.albaCosts[0], 11262);  // by way of 10,200 and 10,612
  EXPECT_FLOAT_EQ(save.AlbaCosts(0), 11262 * 0.926f);
  EXPECT_NEAR(save.GetCityCost(0), 1.104622e15, 1e9);
}

TEST_F(SaveTest, EachDiscountPetLowersItsOwnPriceOnly) {
  Start();
  Save& save = GameSave();
  const auto prices = [&save] {
    return std::array{
        save.AlbaCosts(1),           save.RealEstatePurchaseCosts(1), save.ArtPurchaseCosts(1),
        save.Alba20PurchaseCosts(1), save.CompanyPurchaseCosts(1),    save.CityPurchaseCosts(1),
        save.PlanetPurchaseCosts(1)};
  };
  const auto full = prices();
  for (int kind = 0; kind < std::ssize(full); ++kind) {
    auto expected = full;
    expected[kind] *= 0.95f;
    save.itemData_Pet = {};
    save.itemData_Pet[PetList::PIG + kind] = 1;
    EXPECT_EQ(prices(), expected) << kind;
  }
  save.itemData_Pet.fill(2);  // only a count of exactly 1 is ownership
  EXPECT_EQ(prices(), full);
}

TEST_F(SaveTest, ThePricePaidKeepsTheDiscountOfItsDay) {
  Start();
  GameSave().itemData_Pet[PetList::CRAN] = 1;
  GameSave().SetIsRealEstateSaleByPet(2);
  EXPECT_EQ(GameSave().RealEstatePurchasedCosts(3), 2e9f);
  GameSave().itemData_Pet[PetList::CRAN] = 0;
  Restart();
  EXPECT_EQ(GameSave().RealEstatePurchasedCosts(2), 1e9f * 0.95f);
}

TEST_F(SaveTest, GoldPerSecondTakesInEveryFactor) {
  Start();
  Save& save = GameSave();
  save.albaLevels[14] = 2;  // 5e9 x 2 x 3
  save.lv_city[0] = 3;      // 1e9 x 6 x 2.3
  double expected = 3e10 + 1.38e10;
  const auto expect_income = [&] { EXPECT_NEAR(save.GetGoldPerSec() / expected, 1, 1e-6); };
  expect_income();

  Game().d_Antique._antiqueLv[static_cast<int>(eAntique::Clock)] = 50;
  Game().d_Antique._antiqueLv[static_cast<int>(eAntique::Turntable)] = 100;
  expected = 3e10 * 1.5 + 1.38e10 * 1.2;
  expect_income();

  save.itemData_Room[10] = save.itemData_Room[11] = save.itemData_Room[18] = 1;
  save._albaTrainingGpsLv[4] = 40;
  Game().d_Dungeon._currentLevel = 5000;
  Game().d_Remodeling._type = 7;
  const double unbuffed = expected * 1.1 * 1.2 * 2 * 2.4;
  save._buffSecond = 1;
  for (const auto& [grants, factor] : {std::pair{0, 1.0}, {5, 1.5}, {6, 2.0}, {7, 1.5}}) {
    save._buffAdCnt = grants;
    expected = unbuffed * factor;
    expect_income();
  }
}

TEST_F(SaveTest, GoldBarsPerTapScoreTheWholeRun) {
  Start();
  Save& save = GameSave();
  auto gain = [&save, before = 0.0f]() mutable {
    const float now = save.GetTotalGoldbarPerClick();
    return now - std::exchange(before, now);
  };
  save.albaLevels.fill(29);
  EXPECT_EQ(gain(), 0);
  save.albaLevels.fill(30);
  EXPECT_EQ(gain(), 2550);
  save.counter.fill(1);
  EXPECT_EQ(gain(), 175);
  save.counterp.fill(1);
  EXPECT_EQ(gain(), 420);
  save.alba20Level.fill(1);
  EXPECT_EQ(gain(), 4005);
  save.counterM.fill(1);
  EXPECT_EQ(gain(), 2550);
  save.lv_city[9] = 2;
  EXPECT_EQ(gain(), 200);
  save.isBoughtPlanets.fill(1);
  EXPECT_EQ(gain(), 6000);
  save.ceocount = 7;
  Game().d_Revival.ReviveCount = 2;
  Game().d_Revival.ClickReviveCoefficient = 300;
  EXPECT_EQ(gain(), 327);
  Game().d_Dungeon._addGPC1 = Game().d_Dungeon._addGPC2 = 1;
  EXPECT_EQ(gain(), 30);
  EXPECT_EQ(save.GetTotalGoldbarPerClick() - save.GetPureGoldbarPerClick(), 30);
}

TEST_F(SaveTest, TrainingGrowsDearerAndQuicker) {
  Start();
  Save& save = GameSave();
  EXPECT_EQ(save.GetExpTime(16), 34);
  save._albaTrainingLv[1] = 2;
  save._albaTrainingGpsLv[1] = 10;
  EXPECT_EQ(save.GetPracticeExpUpCost(1), 30);  // 10, 18.1, 30.4
  EXPECT_EQ(save.GetPracticeGpsUpCost(1), 348);
  EXPECT_FLOAT_EQ(save.GetExpTime(1), 4 * 0.99f * 0.99f);
  EXPECT_EQ(save.GetAlbaExpNextAmount(1), 8);
}

TEST_F(SaveTest, TheProxyEarnersSecondStatGrowsWithTheFirstLevel) {
  Start();
  Save& save = GameSave();
  save.countDosa = {1, 1, 1};
  save.SetDosaCost();
  EXPECT_EQ(save.tickValueDosa, (std::array{10.0f, 10.0f, 300.0f}));

  save.countDosa = {100, 3, 40};
  save.SetDosaCost();
  EXPECT_EQ(save.costDosa, (std::array{50.0f, 2.0f, 20.0f}));
  EXPECT_NEAR(save.tickValueDosa[0], 8 + 1.22116 * 400, 0.01);
  EXPECT_NEAR(save.tickValueDosa[1], 8 + 1.22116 * 7.5, 0.01);
  EXPECT_EQ(save.tickValueDosa[2], 0);
}

TEST_F(SaveTest, RareItemsGrowLikelierWithTheTreasureLevel) {
  Start();
  for (const auto& [level, chance] :
       {std::pair{1, 0.0}, {2, 0.01}, {29, 0.01}, {30, 0.011}, {100, 0.0691}, {110, 0.11}}) {
    GameSave().tr_level = level;
    EXPECT_NEAR(Config::GetFinalRareItemDrop(), chance, 1e-4) << level;
  }
  GameSave().pet = PetList::GORILLA;
  EXPECT_FLOAT_EQ(Config::GetFinalRareItemDrop(), 0.132f);
  GameSave().m_PetOn = false;
  EXPECT_FLOAT_EQ(Config::GetFinalRareItemDrop(), 0.11f);

  for (const auto& [level, experience] : {std::pair{30, 10}, {31, 11}, {100, 87}, {500, 543}}) {
    EXPECT_EQ(Config::GetTrExpLvUp(level), experience);
  }
}

}  // namespace
}  // namespace drovik
