#include "core/debug_option.h"

#include <algorithm>

#include "core/debug_mode.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "events/goblin/treasure_goblin.h"
#include "platform/engine/numbers.h"
#include "tapping/click.h"

namespace drovik {
namespace {

// Those that only the goblin gives.
constexpr int kRarePets = 6;
constexpr int kRareDresses = 5;

bool IsDebugMode() {
  return Game().debugMode->IS_DEBUG_MODE;
}

}  // namespace

void DebugOption::OnClickMoney100zo() {
  if (!IsDebugMode()) return;
  Game().click->totalGold = 1e14f;
}

void DebugOption::OnClickMoneyUp() {
  if (!IsDebugMode()) return;
  Game().click->totalGold *= 2;
}

void DebugOption::OnClickManaUp() {
  if (!IsDebugMode()) return;
  Game().click->AddCash(100);
}

void DebugOption::OnClickGManaUp() {
  if (!IsDebugMode()) return;
  Game().click->AddCashsuper(100);
}

void DebugOption::OnClickDosaReset() {
  if (!IsDebugMode()) return;
  GameSave().countDosa.fill(1);
  GameSave().SetDosaCost();
  GameSave().SaveDosa();
}

void DebugOption::OnClickDosaCooltimeReset() {
  if (!IsDebugMode()) return;
  TimerManager::SetTimer(TimerCode::CoolTime_1, 0);
}

void DebugOption::OnClickTreasureNoCooltime() {
  if (!IsDebugMode()) return;
  GameSave().countTreasure = 1;
  Game().debugMode->TreasureDrovikNoCoolTime = true;
  Game().treasureGoblin->StartTimer();
}

void DebugOption::OnClickTreasureExpUp() {
  GameSave().tr_exp = SaturatingAdd(GameSave().tr_exp, 5000);
}

void DebugOption::OnClickAllPet() {
  std::fill_n(GameSave().itemData_Pet.begin(), kRarePets, 1);
  GameSave().SaveItemData();
}

void DebugOption::OnClickAllDress() {
  std::fill_n(GameSave().itemData_Dress.begin(), kRareDresses, 1);
  GameSave().SaveItemData();
}

void DebugOption::OnClickPetMaxPower() {
  Config::Live().PET_ABILITY.fill(9999);
  GameSave().SaveItemData();
}

void DebugOption::OnClickAllCoupon() {
  GameSave().itemData_LvUpCoupon.fill(100);
  GameSave().SaveItemData();
}

void DebugOption::OnClickGoldBuffCooltime0() {
  GameSave()._buffSecond = 0;
}

void DebugOption::OnClickAllSweatUp100() {
  for (double& experience : GameSave()._albaTrainingExp) experience += 10'000;
}

void DebugOption::OnClickBrick100000() {
  Game().d_Remodeling._brick += 1'000'000;
}

void DebugOption::OnClickAllAntique100() {
  for (int& copies : Game().d_Antique._antiqueCnt) copies = SaturatingAdd(copies, 100);
}

}  // namespace drovik
