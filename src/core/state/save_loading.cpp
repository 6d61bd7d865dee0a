#include <algorithm>
#include <span>

#include "core/state/numbered_keys.h"
#include "core/state/save.h"
#include "events/achievements/achievement_data.h"
#include "income/alba_data.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

constexpr double kFirstAutoSaveSeconds = 10;

// A part that is missing or is no integer counts as 0.
void LoadItemString(std::string_view key, std::span<int> counts) {
  const std::string text = PlainStore().GetString(key);
  const auto parts = Split(text, '|');
  for (std::size_t i = 0; i < std::min(parts.size(), counts.size()); ++i) {
    counts[i] = ParseInt(parts[i]).value_or(0);
  }
}

}  // namespace

void Save::OnCreate() {
  Store& plain = PlainStore();
  const Store& second = SecondStore();

  ceocount = plain.GetInt("ceocount");
  LoadSkillLv();
  InitAlba();
  InitAlba20();
  LoadAssets();
  ReadNumbered(plain, "countDosa", 1, countDosa);
  SetDosaCost();

  countTreasure = plain.GetInt("countTreasure");
  hideTreasure = plain.GetInt("hideTreasure");
  tr_level = std::max(plain.GetInt("tr_level", 1), 1);
  tr_exp = plain.GetInt("tr_exp");
  failJackpot = plain.GetInt("failJackpot");
  failJackpotComboMax = plain.GetInt("failJackpotComboMax");

  LoadAchievements();
  LoadItemData();
  lastPlayTime = plain.GetFloat("playTime");
  showSkillBar = plain.GetInt("showSkillBar");
  _buffSecond = second.GetInt("buffSecond");
  _buffAdCnt = second.GetInt("buffAdCnt");
  _mana1Cnt = second.GetInt("mana1Cnt");

  ShowLoadedState();

  pause = false;
  SaveAllGameData();
  if (!plain.Has("IsOpenDungeonFirst")) plain.SetInt("IsOpenDungeonFirst", 1);
  CallAfter(kFirstAutoSaveSeconds, [this] { StartAutoSave(); });
}

void Save::LoadSkillLv() {
  ReadNumbered(SecondStore(), "skillLv", 0, _skillLv);
}

void Save::InitAlba() {
  ReadNumbered(PlainStore(), AlbaData::albaDefaultLevelKeys, 1, albaLevels);
  for (int alba = 0; alba < Config::ALBA_CNT; ++alba) SetAlbaData(alba);

  const Store& second = SecondStore();
  ReadNumbered(second, "albaTrainingExp", 0, _albaTrainingExp);
  ReadNumbered(second, "albaTrainingLv", 0, _albaTrainingLv);
  ReadNumbered(second, "albaTrainingGpsLv", 0, _albaTrainingGpsLv);
  ReadNumbered(second, "albaTrainingAutoTime", 0, _albaTrainingAutoTime);
  ReadNumbered(second, "albaTrainingGetExpTime", 0, _albaTrainingGetExpTime);
}

void Save::InitAlba20() {
  ReadNumbered(PlainStore(), Alba20Data::alba20DefaultLevelKeys, 1, alba20Level);
  ReadNumbered(SecondStore(), "isAlba20SaleByPet", 0, isAlba20SaleByPet);
}

void Save::LoadAssets() {
  const Store& plain = PlainStore();
  ReadNumbered(plain, "counter", 1, counter);
  ReadNumbered(plain, "counterp", 1, counterp);
  ReadNumbered(plain, "counterM", 1, counterM);
  ReadNumbered(plain, "countCity", 1, lv_city);
  ReadNumbered(plain, "isBoughtPlanet", 0, isBoughtPlanets);
  for (int land = 0; land < Config::LAND_CNT; ++land) {
    landCosts[land] = plain.GetFloat(Key("coster", land + 1), Config::LAND_COSTS[land]);
  }

  const Store& second = SecondStore();
  ReadNumbered(second, "isLandSaleByPet", 0, isLandSaleByPet);
  ReadNumbered(second, "isArtSaleByPet", 0, isArtSaleByPet);
  ReadNumbered(second, "isCompanySaleByPet", 0, isCompanySaleByPet);
}

void Save::LoadAchievements() {
  ReadNumbered(PlainStore(), "achievement", 0, achievementLv);
  for (int& level : achievementLv) level = std::clamp(level, 0, AchievementData::kLevels);
  ReadNumbered(SecondStore(), "achievementBestRecordFloat", 0, achievementBestRecordFloat);
  // Older saves hold their records as integers.
  for (int i = 0; i < Config::ACHIEVEMENT_CNT; ++i) {
    const int old_record = PlainStore().GetInt(Key("achievementBestRecord", i));
    float& record = achievementBestRecordFloat[i];
    if (old_record > 0 && record <= 0) record = static_cast<float>(old_record);
  }
}

void Save::LoadItemData() {
  LoadItemString("itemData_LvUpCoupon", itemData_LvUpCoupon);
  LoadItemString("itemData_Dress", itemData_Dress);
  LoadItemString("itemData_Room", itemData_Room);
  LoadItemString("itemData_Pet", itemData_Pet);

  // Stored with an offset, so that an absent key means no pet.
  pet = SaturatingAdd(PlainStore().GetInt("pet"), kNoPet);
  if (pet >= Config::PET_CNT) pet = kNoPet;
  m_PetOn = PlainStore().GetInt("PetOn", 1) == 1;
}

int Save::LoadBG() {
  return std::clamp(PlainStore().GetInt("bg"), 1, Config::BG_CNT);
}

int Save::LoadOtjang() {
  return std::clamp(PlainStore().GetInt("otjang"), 1, Config::OTJANG_CNT);
}

}  // namespace drovik
