#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/main_menu_entry.h"
#include "core/ui/menu_popup.h"
#include "faults/monkey.h"
#include "faults/seeds.h"
#include "platform/engine/numbers.h"
#include "support/late_game.h"
#include "support/progress_keys.h"

namespace drovik {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Damage {
  const char* name;
  // A damaged key gets one of these by chance, as a value of its own type.
  std::vector<double> numbers;
  bool wrong_types = false;
  // The other keys keep the values of a late game, in which the damage can reach every screen.
  int one_key_in = 1;

  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// The game starts, shows every screen and plays on, whatever its save holds.
class HostileSave : public MonkeyJourney, public testing::WithParamInterface<Damage> {
 protected:
  // The keys of progress, and all that the game is seen to store besides.
  std::vector<StoredEntry> AllKeys() {
    Prepare(0, SomeProgress());
    Start();
    Rampage(30);
    Restart();
    std::vector<StoredEntry> entries = storage.Load().entries;
    for (const char* key : {"FMenu", "InventoryTab", "CoinEffect", "PetOn", "saveSyncSlot"}) {
      entries.push_back({StoreId::Plain, key, 0});
    }
    entries.push_back({StoreId::Plain, "LANGUAGE", ""});
    entries.push_back({StoreId::Second, "ShopCooltime", 0});
    return entries;
  }

  void Spoil(const StoredEntry& entry) {
    const std::vector<double>& numbers = GetParam().numbers;
    const double number = numbers[chance.Range(0, static_cast<int>(numbers.size()))];
    const std::string count = std::to_string(Truncate(number));
    const std::string texts[] = {count + "|" + count + "|\xff", "12/31/9999 23:59:59", "1/1/0001"};
    const std::array<StoredValue, 5> of_each_type{Truncate(number), static_cast<float>(number),
                                                  number, texts[chance.Range(0, 3)], true};
    const std::size_t type =
        entry.value->index() + (GetParam().wrong_types ? chance.Range(1, 5) : 0);
    storage.values[{entry.store, entry.key}] = of_each_type[type % of_each_type.size()];
  }

  void ShowEveryScreen() {
    for (int entry = 0; entry < kMenuCount; ++entry) {
      const auto menu = static_cast<eMainMenu>(entry);
      if (menu == eMainMenu::m_Dungeon && GameSave().ceocount < MenuPopup::kDungeonLevel) continue;
      FindTheWayOut(true);
      Tap("OnClickMainMenuBtn:" + NameOf(menu));
      Wait(1.1);
    }
  }
};

TEST_P(HostileSave, ShowsEveryScreenAndPlaysOn) {
  damaged = true;
  const std::vector<StoredEntry> keys = AllKeys();
  for (const int seed : Seeds()) {
    SCOPED_TRACE(Key("seed ", seed));
    Prepare(seed, LateGame());
    for (const StoredEntry& entry : keys) {
      if (chance.Range(0, GetParam().one_key_in) == 0) Spoil(entry);
    }
    Start();
    Wait(6);
    ShowEveryScreen();
    EXPECT_FALSE(std::isnan(GameSave().GetTotalGoldbarPerClick()));
    Restart(60);
    Rampage(120);
    if (HasFailure()) break;
  }
}

const std::vector<double> kAnything{kInfinity, -kInfinity, 3e38, -1000, -1, 0, 1, 200, 1e6};

INSTANTIATE_TEST_SUITE_P(Faults, HostileSave,
                         testing::Values(Damage{"Highest", {kInfinity}},
                                         Damage{"Lowest", {-kInfinity}}, Damage{"MinusOne", {-1}},
                                         Damage{"NotANumber", {std::nan("")}},
                                         Damage{"Mixed", kAnything},
                                         Damage{"WrongTypes", {5}, true},
                                         Damage{"Scattered", kAnything, false, 8}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace drovik
