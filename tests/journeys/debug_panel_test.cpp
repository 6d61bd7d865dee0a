#include "core/game_manager.h"
#include "core/state/save.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using DebugPanelJourney = Journey;

TEST_F(DebugPanelJourney, IsOutOfReachByDefault) {
  Start();
  EXPECT_FALSE(IsShown("OnClickDebugMode"));
}

TEST_F(DebugPanelJourney, WhatItHandsOutLastsExceptThePetsPower) {
  settings.Set("debug", "true");
  Start();
  const int mana = Game().click->Mana();
  Tap("OnClickDebugMode");
  Wait(0.5);
  for (const char* button :
       {"OnClickMoney100zo", "OnClickMoneyUp", "Cheat:3", "OnClickManaUp", "OnClickDosaReset",
        "OnClickTreasureNoCooltime", "OnClickAllPet", "OnClickAllDress", "OnClickPetMaxPower",
        "OnClickAllCoupon", "OnClickAllSweatUp100", "OnClickBrick100000", "OnClickAllAntique100"}) {
    Tap(button);
  }
  GameSave().pet = 0;
  EXPECT_EQ(GameSave().GetGPCBuffByPet(), 9999);
  Tap("DebugOption/Panel/OnClickClose");
  EXPECT_FALSE(IsShown("DebugOption"));

  Restart();
  Save& save = GameSave();
  EXPECT_FLOAT_EQ(Game().click->totalGold, 1.02e16f);
  EXPECT_EQ(Game().click->Mana(), mana + 100);
  EXPECT_EQ(save.countDosa, (std::array{1, 1, 1}));
  EXPECT_EQ(save.countTreasure, 1);
  EXPECT_EQ(save.CountPets(), 6);
  EXPECT_TRUE(save.HasItem(Save::kDress, 4) && !save.HasItem(Save::kDress, 5));
  EXPECT_EQ(save.GetAlbaLvUpCoupon(10, 2), 100);
  EXPECT_EQ(save._albaTrainingExp[16], 10'000);
  EXPECT_EQ(Game().d_Remodeling._brick, 1e6);
  EXPECT_EQ(Game().d_Antique._antiqueCnt[11], 100);
  save.pet = 0;
  EXPECT_EQ(save.GetGPCBuffByPet(), 0.2f);
}

TEST_F(DebugPanelJourney, ReincarnationTakesItsOwnSelectionAndGivesNoBonus) {
  const std::array kLost{"ceocount",   "count11", "count20alba11", "counterM15",
                         "countDosa1", "rating",  "countTreasure", "achievement0"};
  const std::array kKept{"count12", "count20alba12", "cash", "otjang"};
  settings.Set("debug", "true");
  for (const char* key : kLost) SeedPlain(key, 1);
  for (const char* key : kKept) SeedPlain(key, 2);
  SeedSecond("ClickReviveCoefficient", 50);
  SeedSecond("albaTrainingGpsLv0", 4);
  Start();
  Tap("OnClickDebugMode");
  Wait(0.5);
  Tap("Restart");
  EXPECT_FALSE(IsShown("DebugOption"));

  Restart();
  for (const char* key : kLost) EXPECT_EQ(PlainStore().GetInt(key), 0) << key;
  for (const char* key : kKept) EXPECT_EQ(PlainStore().GetInt(key), 2) << key;
  EXPECT_EQ(Game().d_Revival.ClickReviveCoefficient, 50);
  EXPECT_EQ(GameSave()._albaTrainingGpsLv[0], 4);
}

}  // namespace
}  // namespace drovik
