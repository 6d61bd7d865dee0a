#include <span>
#include <utility>

#include "core/game_manager.h"
#include "core/state/numbered_keys.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "income/alba_data.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/ports/device.h"

namespace drovik {
namespace {

constexpr double kAutoSavePeriodSeconds = 60;
constexpr double kSaveMessageSeconds = 1;

std::string ItemString(std::span<const int> counts) {
  std::string text;
  for (const int count : counts) {
    if (!text.empty()) text += '|';
    text += std::to_string(count);
  }
  return text;
}

}  // namespace

void Save::SaveCEO() {
  if (!pause) PlainStore().SetInt("ceocount", ceocount);
}

void Save::SaveBuilding() {
  if (pause) return;
  WriteNumbered(PlainStore(), "counter", 1, counter);
  WriteNumbered(PlainStore(), "coster", 1, landCosts);
  WriteNumbered(SecondStore(), "isLandSaleByPet", 0, isLandSaleByPet);
}

void Save::SavePicture() {
  if (pause) return;
  WriteNumbered(PlainStore(), "counterp", 1, counterp);
  WriteNumbered(PlainStore(), "costerp", 1, Config::PICTURE_COSTS);
  WriteNumbered(SecondStore(), "isArtSaleByPet", 0, isArtSaleByPet);
}

void Save::SaveAlba() {
  if (pause) return;
  WriteNumbered(PlainStore(), AlbaData::albaDefaultLevelKeys, 1, albaLevels);
  Store& second = SecondStore();
  WriteNumbered(second, "albaTrainingExp", 0, _albaTrainingExp);
  WriteNumbered(second, "albaTrainingLv", 0, _albaTrainingLv);
  WriteNumbered(second, "albaTrainingGpsLv", 0, _albaTrainingGpsLv);
  WriteNumbered(second, "albaTrainingAutoTime", 0, _albaTrainingAutoTime);
  WriteNumbered(second, "albaTrainingGetExpTime", 0, _albaTrainingGetExpTime);
}

void Save::SaveAlba20() {
  if (pause) return;
  WriteNumbered(PlainStore(), Alba20Data::alba20DefaultLevelKeys, 1, alba20Level);
  WriteNumbered(SecondStore(), "isAlba20SaleByPet", 0, isAlba20SaleByPet);
}

void Save::SaveMNA() {
  if (pause) return;
  WriteNumbered(PlainStore(), "counterM", 1, counterM);
  WriteNumbered(PlainStore(), "costerM", 1, Config::MNA_COSTS);
  WriteNumbered(SecondStore(), "isCompanySaleByPet", 0, isCompanySaleByPet);
}

void Save::SaveCity() {
  if (!pause) WriteNumbered(PlainStore(), "countCity", 1, lv_city);
}

void Save::SavePlanet() {
  if (!pause) WriteNumbered(PlainStore(), "isBoughtPlanet", 0, isBoughtPlanets);
}

void Save::SaveTreasure() {
  if (pause) return;
  PlainStore().SetInt("countTreasure", countTreasure);
  PlainStore().SetInt("hideTreasure", hideTreasure);
}

void Save::SaveDosa() {
  if (!pause) WriteNumbered(PlainStore(), "countDosa", 1, countDosa);
}

void Save::SaveFailJackpot() {
  if (pause) return;
  PlainStore().SetInt("failJackpot", failJackpot);
  PlainStore().SetInt("failJackpotComboMax", failJackpotComboMax);
}

void Save::SaveAchievement() {
  if (pause) return;
  WriteNumbered(PlainStore(), "achievement", 0, achievementLv);
  WriteNumbered(SecondStore(), "achievementBestRecordFloat", 0, achievementBestRecordFloat);
}

void Save::SaveMoney(float totalGold, int cash, int cash_super) {
  if (pause) return;
  PlainStore().SetFloat("gold", totalGold);
  PlainStore().SetInt("cash", cash);
  PlainStore().SetInt("cashSuper", cash_super);
}

void Save::SaveBG(int bg) {
  if (!pause) PlainStore().SetInt("bg", bg);
}

void Save::SaveOtjang(int ot) {
  if (!pause) PlainStore().SetInt("otjang", ot);
}

void Save::SavePet(int equipped) {
  if (!pause) PlainStore().SetInt("pet", SaturatingSubtract(equipped, kNoPet));
}

void Save::SaveSkillLv() {
  WriteNumbered(SecondStore(), "skillLv", 0, _skillLv);
}

void Save::SaveSkillBarState() {
  PlainStore().SetInt("showSkillBar", showSkillBar);
}

void Save::SaveTrLv() {
  PlainStore().SetInt("tr_level", tr_level);
  PlainStore().SetInt("tr_exp", tr_exp);
}

void Save::SaveItemData() {
  PlainStore().SetString("itemData_LvUpCoupon", GetStringLvUpCoupon());
  PlainStore().SetString("itemData_Dress", GetStringDress());
  PlainStore().SetString("itemData_Room", GetStringRoom());
  PlainStore().SetString("itemData_Pet", GetStringPet());
}

std::string Save::GetStringLvUpCoupon() const {
  return ItemString(itemData_LvUpCoupon);
}

std::string Save::GetStringDress() const {
  return ItemString(itemData_Dress);
}

std::string Save::GetStringRoom() const {
  return ItemString(itemData_Room);
}

std::string Save::GetStringPet() const {
  return ItemString(itemData_Pet);
}

float Save::GetCurrentPlayTime() const {
  return lastPlayTime + static_cast<float>(Time().since_scene_load());
}

void Save::SavePlayTime() {
  PlainStore().SetFloat("playTime", GetCurrentPlayTime());
}

void Save::SaveLastConnectTime() {
  PlainStore().SetString("lastConnectTime", Host().device.Now().ToText());
}

void Save::StampLastSeen() {
  SaveLastConnectTime();
  Timers().SetInterval();
}

void Save::SaveAllGameData() {
  SaveCEO();
  SaveBuilding();
  SavePicture();
  SaveAlba();
  SaveAlba20();
  SaveMNA();
  SaveCity();
  SaveTreasure();
  SaveDosa();
  SaveFailJackpot();
  SavePlanet();
  SaveSkillLv();
  SaveBuff();
}

void Save::SaveBuff() const {
  SecondStore().SetInt("buffSecond", _buffSecond);
  SecondStore().SetInt("buffAdCnt", _buffAdCnt);
  SecondStore().SetInt("mana1Cnt", _mana1Cnt);
}

void Save::SaveData() {
  if (pause) return;
  SavePlayTime();
  SaveAllGameData();
  PlainStore().Flush();
  SecondStore().Flush();
}

void Save::StartAutoSave() {
  if (std::exchange(isAutoSave, true)) return;
  AutoSave();
  CallEvery(kAutoSavePeriodSeconds, kAutoSavePeriodSeconds, [this] { AutoSave(); });
}

void Save::AutoSave() {
  saveMsg->Show();
  SaveData();
  CallAfter(kSaveMessageSeconds, [this] { HideAutoSaveMsg(); });
}

void Save::OnBackground() {
  StampLastSeen();  // even when nothing else may be saved
  Game().SaveEverything();
}

}  // namespace drovik
