/*
 * Defines which keys the save copies carry, in which order and with which types, and how a slot's
 * copy is named and read. Rows states the keys in compact form, and Expand turns them into the
 * flat table that KeyTable hands out. A change of order changes the cloud text, and a change of
 * name or type separates a key from data stored earlier.
 */
#include "services/savecopy/key_table.h"

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "income/alba_data.h"
#include "platform/engine/store.h"
#include "remodel/data_remodeling.h"
#include "services/game_button.h"

namespace drovik {
namespace {

using namespace Config;
using enum ProgressKey::Use;

// Keys of one store and type.
struct Kind {
  StoreId store;
  StoredValue zero;
  // Equal to `zero` unless StartingAtOne raises it, as for levels that begin at 1.
  StoredValue slot_default;
  // Expand copies the names into the finished keys, so the text behind these views has to last
  // only until then.
  std::vector<std::string_view> names;
  // Shifts the numbers of this kind alone, so that kinds which start at different numbers can
  // share a row.
  int number_offset = 0;
};

// With a `count`, the names are prefixes: all of them take the number `first`, then the next.
struct Row {
  std::vector<Kind> kinds;
  // A row with `first` 8 and `count` 8 covers the numbers 8 to 15.
  int first = 0;
  // At 0 the names are complete keys and take no number.
  int count = 0;
  // Applies to the whole row, so keys of one name that differ in use need separate rows, as the
  // two rows of "nowpriceP" do.
  ProgressKey::Use use = Everywhere;
};

template <StoreId store, typename T>
Kind Keys(std::initializer_list<std::string_view> names) {
  // The type of T{} selects the alternative that both values hold, and readers later take the
  // key's type from it.
  return {store, T{}, T{}, names};
}
// Each of these is a pointer to one instance of Keys, so a row can state store and type in a
// single word.
constexpr auto PlainInt = Keys<StoreId::Plain, int>;
constexpr auto PlainFloat = Keys<StoreId::Plain, float>;
constexpr auto PlainText = Keys<StoreId::Plain, std::string>;
constexpr auto SecondInt = Keys<StoreId::Second, int>;
constexpr auto SecondFloat = Keys<StoreId::Second, float>;
constexpr auto SecondDouble = Keys<StoreId::Second, double>;
constexpr auto SecondText = Keys<StoreId::Second, std::string>;
constexpr auto SecondBool = Keys<StoreId::Second, bool>;

Kind StartingAtOne(Kind kind) {
  // The literal is an int, so this suits int kinds only; on a float kind the default would no
  // longer have the type of `zero`.
  kind.slot_default = 1;
  return kind;
}

Kind NumberedOneHigher(Kind kind) {
  // In a row that runs from 0, this kind is numbered 1 to `count` while its neighbours take 0 to
  // `count` - 1.
  kind.number_offset = 1;
  return kind;
}

// Copies made by earlier versions depend on these names and types. A new progress key goes last.
std::vector<Row> Rows() {
  // clang-format off
  return {
      {{PlainFloat({"gold"}), PlainInt({"ceocount"}), PlainFloat({"ceocost"})}},
      {{NumberedOneHigher(PlainInt({AlbaData::albaDefaultLevelKeys})),
        SecondDouble({"albaTrainingExp"}),
        SecondInt({"albaTrainingLv", "albaTrainingGpsLv", "albaTrainingAutoTime"}),
        SecondFloat({"albaTrainingGetExpTime"})}, 0, ALBA_CNT},
      {{PlainInt({"counter"}), PlainFloat({"coster"})}, 1, LAND_CNT},
      {{PlainInt({"counterp"}), PlainFloat({"costerp"})}, 1, PICTURE_CNT},
      {{PlainInt({"counterM"}), PlainFloat({"costerM"})}, 1, MNA_CNT},
      {{PlainFloat({"nowpricehouse", "nowpriceapt", "nowpricesanga", "nowpriceb5", "nowpriceb10",
                    "nowpriceb20", "nowpriceb50"})}},
      {{PlainFloat({"nowpriceP"})}, 1, PICTURE_CNT},
      {{PlainFloat({"nowpriceP"})}, 8, 8, WrittenOnly},
      {{PlainFloat({"nowpriceMna"})}, 1, MNA_CNT},
      {{PlainFloat({Alba20Data::alba20PriceKeys}),
        PlainInt({Alba20Data::alba20DefaultLevelKeys})}, 1, ALBA_CNT},
      {{PlainInt({"countCity"})}, 1, CITY_CNT},
      {{PlainInt({"rating", "friendSoge", "likeFacebook", "cash", "cashSuper", "bg", "otjang",
                  "countTreasure", "hideTreasure", "countDosa1", "countDosa2", "countDosa3",
                  "failJackpot", "failJackpotComboMax"}),
        PlainFloat({"playTime"}), PlainInt({"showSkillBar", "tr_level", "tr_exp"}),
        PlainText({"itemData_LvUpCoupon", "itemData_Dress", "itemData_Room", "itemData_Pet"}),
        PlainInt({"pet"})}},
      {{PlainInt({"isBoughtPlanet"})}, 0, PLANET_CNT},
      {{PlainFloat({"TotalDonationFromPlanet"})}},
      {{PlainInt({"achievement"})}, 0, ACHIEVEMENT_CNT},
      {{PlainText({"CloudSaveTime"})}, 0, 0, WrittenOnly},
      {{SecondInt({"attendanceDay"}), SecondText({"saveTime"}),
        SecondInt({"ClickReviveCoefficient", "ReviveCount"})}},
      {{PlainInt({"achievementBestRecord"}), SecondFloat({"achievementBestRecordFloat"})},
       0, ACHIEVEMENT_CNT},
      {{PlainText({"timerCool1"}), PlainInt({"reservedDosaCooltime"}), SecondFloat({"myGoldbar"}),
        StartingAtOne(SecondInt({"DungeonCurrentLevel"})),
        SecondInt({"addGPC1", "addGPC2", "criticalGPC", "criticalRate"}),
        StartingAtOne(SecondInt({"DungeonSkill1", "DungeonSkill2"})),
        SecondText({"DungeonCooldownTime"}),
        PlainInt({"IsOpenDungeonFirst", "AdCount", "Pianist", "Guitar"})}},
      {{PlainInt({"Planets"})}, 2, 5},
      {{SecondInt({"DungeonAch"}), PlainFloat({"GooseTimer", "Remain", "REAUTO"}),
        PlainInt({"AUTO"}), PlainFloat({"dosaCooltime"}), PlainText({"ExitTime"})}},
      {{SecondInt({"skillLv"})}, 0, SKILL_CNT},
      {{SecondInt({"buffSecond", "buffAdCnt", "mana1Cnt"})}},
      {{SecondInt({"moreGames_"})}, 0, GameButton::kMaxGames, CloudOnly},
      {{SecondBool({"isLandSaleByPet"})}, 0, LAND_CNT},
      {{SecondBool({"isArtSaleByPet"})}, 0, PICTURE_CNT},
      {{SecondBool({"isAlba20SaleByPet"})}, 0, ALBA_CNT},
      {{SecondBool({"isCompanySaleByPet"})}, 0, MNA_CNT},
      {{SecondBool({"isRemodeling"}), SecondInt({"remodelingType"}), SecondDouble({"brick"})}},
      {{SecondBool({"isWorker1Working_", "isWorker2Working_"})},
       0, DataRemodeling::WORKER_MAX_CNT},
      {{SecondBool({"Remodeling_"})}, 0, LAND_CNT},
      {{SecondInt({"brickPerClickLv", "brickPerSecLv", "brickBoostApplyTime", "workerBoostApplyTime",
                   "drawAdCooltime", "drawAdCnt", "draw1Cnt", "draw11Cnt"})}},
      {{SecondInt({"antiqueCnt", "antiqueLv"})}, 0, ANTIQUE_CNT},
  };
  // clang-format on
}

// Numbers form the outer loop of a row, then kinds, then names, so keys with the same number stay
// together: "counter" and "coster" from 1 give counter1, coster1, counter2, coster2. Swapping the
// loops would reorder the cloud text.
std::vector<ProgressKey> Expand(const std::vector<Row>& rows) {
  std::vector<ProgressKey> keys;
  for (const Row& row : rows) {
    // A row without a count still needs one pass, in which its names are used unchanged.
    for (int step = 0; step < std::max(row.count, 1); ++step) {
      for (const Kind& kind : row.kinds) {
        const int number = row.first + step + kind.number_offset;
        for (const std::string_view name : kind.names) {
          keys.push_back({row.count > 0 ? Key(name, number) : std::string(name), kind.store,
                          kind.zero, kind.slot_default, row.use});
        }
      }
    }
  }
  return keys;
}

}  // namespace

std::span<const ProgressKey> KeyTable() {
  // Built on the first call and not changed afterwards, so a span handed out earlier stays valid.
  static const std::vector<ProgressKey> table = Expand(Rows());
  return table;
}

std::string GetSlotCode(std::string_view name, int slot) {
  // Slots count from 0 in the keys, so the slot that Option presents as 3 is stored under
  // "slot2_".
  return Key("slot", slot).append("_").append(name);
}

StoredValue ReadLike(const Store& store, std::string_view name, const StoredValue& fallback) {
  // These two readers also turn a stored NaN away.
  if (const auto* number = std::get_if<float>(&fallback)) return store.GetFloat(name, *number);
  if (const auto* number = std::get_if<double>(&fallback)) return store.GetDouble(name, *number);
  const StoredValue* value = store.Find(name);
  // A value of another type is treated as absent, not converted: an int found under a bool key
  // gives the fallback.
  return value && value->index() == fallback.index() ? *value : fallback;
}

}  // namespace drovik
