#include "core/state/wipes.h"

#include <span>
#include <string_view>

#include "core/state/save.h"
#include "events/antiques/data_antique.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

using namespace Config;

// One key, or `count` numbered keys from `first` on.
struct Keys {
  constexpr Keys(const char* key) : name(key) {}
  constexpr Keys(const char* prefix, int first_number, int how_many)
      : name(prefix), first(first_number), count(how_many) {}

  std::string_view name;
  int first = 0;
  int count = 0;
};

// clang-format off

// Every wipe takes these.
constexpr Keys kWealthPlain[] = {
    "gold", "ceocount", "ceocost", "playTime", "showSkillBar",
    {"counter", 1, LAND_CNT}, {"coster", 1, LAND_CNT},
    "nowpricehouse", "nowpriceapt", "nowpricesanga", "nowpriceb5", "nowpriceb10", "nowpriceb20",
    "nowpriceb50",
    {"counterp", 1, PICTURE_CNT}, {"costerp", 1, PICTURE_CNT}, {"nowpriceP", 1, PICTURE_CNT},
    {"counterM", 1, MNA_CNT}, {"costerM", 1, MNA_CNT}, {"nowpriceMna", 1, MNA_CNT},
    {"countCity", 1, CITY_CNT},
    {"isBoughtPlanet", 0, PLANET_CNT}, "TotalDonationFromPlanet",
};

constexpr Keys kRevivalPlain[] = {
    {"count", 1, ALBA_CNT}, {"count20alba", 1, ALBA_CNT}, {"nowprice20Alba", 1, ALBA_CNT},
    "GooseTimer", "Remain", "AUTO", "dosaCooltime", "ShowRatePopup",
};
constexpr Keys kRevivalSecond[] = {
    {"albaTrainingExp", 0, ALBA_CNT}, {"albaTrainingLv", 0, ALBA_CNT},
    {"albaTrainingGpsLv", 0, ALBA_CNT}, {"albaTrainingAutoTime", 0, ALBA_CNT},
    {"albaTrainingGetExpTime", 0, ALBA_CNT},
    "isRemodeling", "remodelingType", "brick", {"Remodeling_", 0, LAND_CNT},
    {"isWorker1Working_", 0, 10}, {"isWorker2Working_", 0, 10},
    "brickPerClickLv", "brickPerSecLv", "brickBoostApplyTime", "workerBoostApplyTime",
};

constexpr Keys kReincarnationPlain[] = {
    {"count", 1, 11}, {"count20alba", 1, 11}, {"nowprice20Alba", 1, 10},
    "rating", "friendSoge", "likeFacebook",
    "countTreasure", "hideTreasure", "tr_level", "tr_exp", "failJackpot", "failJackpotComboMax",
    {"countDosa", 1, DOSA_STAT_CNT}, "itemData_LvUpCoupon", {"achievement", 0, ACHIEVEMENT_CNT},
};
constexpr Keys kReincarnationSecond[] = {"attendanceDay", "saveTime"};

// What only a clear-all takes. Some of these keys exist only in older saves.
constexpr Keys kRestPlain[] = {
    "cash", "cashSuper", {"costCity", 1, CITY_CNT}, {"tickValueCity", 1, CITY_CNT},
    "bg", "otjang", "pet", "itemData_Dress", "itemData_Room", "itemData_Pet",
    {"isInventoryTabNew", 0, 4},
    {"achievementBestRecord", 0, ACHIEVEMENT_CNT}, "AdCount", "Pianist", "Guitar", {"Planets", 2, 5},
    "timerCool1", "reservedDosaCooltime", "ExitTime", "CountedDay", "Daily",
    "IsOpenDungeonFirst", "StartPopup_Chirstmas",
};
constexpr Keys kRestSecond[] = {
    "ClickReviveCoefficient", "ReviveCount", {"skillLv", 0, SKILL_CNT},
    {"albaTrainingGpsAdTime", 0, ALBA_CNT}, {"achievementBestRecordFloat", 0, ACHIEVEMENT_CNT},
    "myGoldbar", "DungeonCurrentLevel", "addGPC1", "addGPC2", "criticalGPC", "criticalRate",
    "DungeonSkill1", "DungeonSkill2", "DungeonCooldownTime", "DungeonAch",
    "buffSecond", "buffAdCnt", "mana1Cnt", {"moreGames_", 0, 7},
    {"isLandSaleByPet", 0, LAND_CNT}, {"isArtSaleByPet", 0, PICTURE_CNT},
    {"isAlba20SaleByPet", 0, ALBA_CNT}, {"isCompanySaleByPet", 0, MNA_CNT},
};

// clang-format on

void Delete(Store& store, std::span<const Keys> table) {
  for (const Keys& keys : table) {
    if (keys.count == 0) store.Delete(keys.name);
    for (int i = 0; i < keys.count; ++i) store.Delete(Key(keys.name, keys.first + i));
  }
}

}  // namespace

void DeleteRevivalKeys() {
  Delete(PlainStore(), kWealthPlain);
  Delete(PlainStore(), kRevivalPlain);
  Delete(SecondStore(), kRevivalSecond);
}

void DeleteReincarnationKeys() {
  Delete(PlainStore(), kWealthPlain);
  Delete(PlainStore(), kReincarnationPlain);
  Delete(SecondStore(), kReincarnationSecond);
}

void DeleteAllProgressKeys() {
  DeleteRevivalKeys();
  DeleteReincarnationKeys();
  Delete(PlainStore(), kRestPlain);
  Delete(SecondStore(), kRestSecond);
  DataAntique::Delete();
}

void Save::AllDel() {
  pause = true;
  cleared_ = true;
  DeleteAllProgressKeys();
}

// A countdown that stores itself every frame has put its key back since the wipe.
void Save::OnDestroy() {
  if (cleared_) DeleteAllProgressKeys();
}

}  // namespace drovik
