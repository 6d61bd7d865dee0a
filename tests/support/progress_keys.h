#pragma once

#include <string>
#include <vector>

#include "platform/engine/store.h"

namespace drovik {

// Every key that holds progress, each with a value of its type that no new game has. The list is
// kept apart from the game's own tables, so that it can check them.
inline std::vector<StoredEntry> SomeProgress() {
  std::vector<StoredEntry> entries;
  StoreId store = StoreId::Plain;
  const auto add = [&](const StoredValue& value, std::initializer_list<const char*> keys) {
    for (const char* key : keys) entries.push_back({store, key, value});
  };
  const auto add_numbered = [&](const StoredValue& value, int first, int last,
                                std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes) {
      for (int n = first; n <= last; ++n) entries.push_back({store, Key(prefix, n), value});
    }
  };

  add(7, {"ceocount",      "bg",           "otjang",      "cash",
          "cashSuper",     "rating",       "friendSoge",  "likeFacebook",
          "countTreasure", "hideTreasure", "failJackpot", "failJackpotComboMax",
          "showSkillBar",  "tr_level",     "tr_exp",      "IsOpenDungeonFirst",
          "AdCount",       "Pianist",      "Guitar",      "Daily",
          "ShowRatePopup"});
  add(1, {"AUTO"});
  add(102, {"pet"});
  add(77.0f, {"gold", "playTime", "TotalDonationFromPlanet", "GooseTimer", "Remain", "dosaCooltime",
              "nowpricehouse", "nowpriceapt", "nowpricesanga", "nowpriceb5", "nowpriceb10",
              "nowpriceb20", "nowpriceb50"});
  add("1|1|1", {"itemData_LvUpCoupon", "itemData_Dress", "itemData_Room", "itemData_Pet"});
  add("03/05/2026 11:59:58", {"ExitTime", "timerCool1"});
  add_numbered(30, 1, 17, {"count"});
  add_numbered(1, 1, 17, {"count20alba"});
  add_numbered(1, 1, 7, {"counter", "counterp"});
  add_numbered(1, 1, 15, {"counterM"});
  add_numbered(7, 1, 10, {"countCity"});
  add_numbered(1, 0, 6, {"isBoughtPlanet"});
  add_numbered(1, 2, 6, {"Planets"});
  add_numbered(7, 1, 3, {"countDosa"});
  add_numbered(2, 0, 18, {"achievement", "achievementBestRecord"});
  add_numbered(77.0f, 1, 7, {"coster", "nowpriceP"});
  add_numbered(77.0f, 1, 15, {"nowpriceMna"});
  add_numbered(77.0f, 1, 17, {"nowprice20Alba"});

  store = StoreId::Second;
  add(7,
      {"ClickReviveCoefficient", "ReviveCount", "DungeonCurrentLevel", "DungeonAch", "addGPC1",
       "addGPC2", "criticalGPC", "criticalRate", "DungeonSkill1", "DungeonSkill2", "remodelingType",
       "brickPerClickLv", "brickPerSecLv", "drawAdCnt", "draw1Cnt", "draw11Cnt"});
  add(3, {"attendanceDay", "buffAdCnt", "mana1Cnt"});
  add(500, {"buffSecond", "drawAdCooltime", "brickBoostApplyTime", "workerBoostApplyTime"});
  add(77.0f, {"myGoldbar"});
  add(77.0, {"brick"});
  add(true, {"isRemodeling"});
  add("2026/03/05 00:00:00", {"saveTime"});
  add("03/05/2026 12:00:00", {"DungeonCooldownTime"});
  add_numbered(7, 0, 3, {"skillLv"});
  add_numbered(7, 0, 11, {"antiqueCnt", "antiqueLv"});
  add_numbered(7, 0, 16, {"albaTrainingLv", "albaTrainingGpsLv", "albaTrainingAutoTime"});
  add_numbered(77.0, 0, 16, {"albaTrainingExp"});
  add_numbered(77.0f, 0, 16, {"albaTrainingGetExpTime"});
  add_numbered(77.0f, 0, 18, {"achievementBestRecordFloat"});
  add_numbered(true, 0, 6, {"isLandSaleByPet", "isArtSaleByPet", "Remodeling_"});
  add_numbered(1, 0, 6, {"moreGames_"});
  add_numbered(true, 0, 16, {"isAlba20SaleByPet"});
  add_numbered(true, 0, 14, {"isCompanySaleByPet"});
  add_numbered(true, 0, 9, {"isWorker1Working_", "isWorker2Working_"});
  return entries;
}

}  // namespace drovik
