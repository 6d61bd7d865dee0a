#pragma once

#include <string>
#include <vector>

#include "core/config.h"
#include "platform/engine/store.h"

namespace drovik {

// The save of a player at level 1000 who owns everything, with automatic tapping on. It holds no
// date of a last visit, so no offline reward covers the main screen. Where a key is listed twice
// the later entry holds: append to change it.
inline std::vector<StoredEntry> LateGame() {
  using namespace Config;
  std::vector<StoredEntry> entries;
  StoreId store = StoreId::Plain;
  const auto add = [&](const StoredValue& value, std::initializer_list<const char*> keys) {
    for (const char* key : keys) entries.push_back({store, key, value});
  };
  const auto add_numbered = [&](const StoredValue& value, const char* prefix, int first,
                                int count) {
    for (int i = 0; i < count; ++i) entries.push_back({store, Key(prefix, first + i), value});
  };
  const auto one_of_each = [](int count) {
    std::string counts = "1";
    for (int i = 1; i < count; ++i) counts += "|1";
    return counts;
  };

  add(1000, {"ceocount"});
  add(1e24f, {"gold"});
  add(360'000.0f, {"playTime"});
  add(500, {"cash", "cashSuper"});
  add(1, {"AUTO", "countTreasure"});
  add(10, {"tr_level"});
  add(0, {"FMenu", "IsOpenDungeonFirst"});
  add(BG_CNT, {"bg"});
  add(OTJANG_CNT, {"otjang"});
  add(100, {"pet"});  // the dog
  add(one_of_each(RARE_ITEM_TOTAL_COUPON), {"itemData_LvUpCoupon"});
  add(one_of_each(CLOTH_CNT), {"itemData_Dress"});
  add(one_of_each(RARE_ITEM_TOTAL_ROOM), {"itemData_Room"});
  add(one_of_each(PET_CNT), {"itemData_Pet"});
  add_numbered(60, "count", 1, ALBA_CNT);
  add_numbered(1, "count20alba", 1, ALBA_CNT);
  add_numbered(1, "counter", 1, LAND_CNT);
  add_numbered(1, "counterp", 1, PICTURE_CNT);
  add_numbered(1, "counterM", 1, MNA_CNT);
  add_numbered(10, "countCity", 1, CITY_CNT);
  add_numbered(1, "isBoughtPlanet", 0, PLANET_CNT);
  add_numbered(20, "countDosa", 1, DOSA_STAT_CNT);

  store = StoreId::Second;
  add(3, {"ReviveCount"});
  add(2000, {"ClickReviveCoefficient"});
  add(5e7f, {"myGoldbar"});
  add(20, {"DungeonCurrentLevel", "addGPC1", "addGPC2", "criticalGPC", "criticalRate",
           "DungeonSkill1", "DungeonSkill2"});
  add(static_cast<int>(REMODELING_GOAL.size()), {"remodelingType"});
  add_numbered(true, "Remodeling_", 0, LAND_CNT);
  add_numbered(20, "skillLv", 0, SKILL_CNT);
  add_numbered(20, "antiqueLv", 0, ANTIQUE_CNT);
  add_numbered(5, "antiqueCnt", 0, ANTIQUE_CNT);
  add_numbered(10, "albaTrainingLv", 0, ALBA_CNT);
  add_numbered(10, "albaTrainingGpsLv", 0, ALBA_CNT);
  add_numbered(1e4, "albaTrainingExp", 0, ALBA_CNT);
  return entries;
}

}  // namespace drovik
