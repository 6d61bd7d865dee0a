/*
 * Replaces the values of a save with infinities, NaN, negative numbers or values of another type,
 * then plays on to show that the game survives them. SeedDamage must run before Start, which loads
 * the save. Play then advances time and turns reported problems into failures, and the final
 * restart loads what the game itself saved from the damage.
 */
#include <cmath>
#include <limits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/main_menu_entry.h"
#include "core/ui/menu_popup.h"
#include "platform/engine/numbers.h"
#include "support/journey.h"
#include "support/progress_keys.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Damage {
  // PrintTo gives this to PrintToStringParamName, so it becomes part of the test's name: it must
  // be unique and hold only letters, digits and underscores.
  const char* name;
  // Each key gets one of these by chance, as a value of its own type.
  std::vector<double> numbers;
  bool wrong_types = false;

  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// The game starts, shows every screen and plays on, whatever its save holds.
class HostileSaveJourney : public Journey, public testing::WithParamInterface<Damage> {
 protected:
  void SeedDamage() {
    std::vector<StoredEntry> entries = SomeProgress();
    entries.push_back({StoreId::Plain, "lastConnectTime", ""});
    entries.push_back({StoreId::Plain, "FMenu", 0});
    entries.push_back({StoreId::Plain, "InventoryTab", 0});
    entries.push_back({StoreId::Second, "ShopCooltime", 0});

    RandomNumbers random(7);
    const std::vector<double>& numbers = GetParam().numbers;
    for (const StoredEntry& entry : entries) {
      // The size is passed as an upper bound that must itself be left out, or the index could run
      // past the last number.
      const double number = numbers[random.Range(0, static_cast<int>(numbers.size()))];
      // Truncate stands in for a plain cast, because converting infinity or NaN to an integer is
      // undefined in C++.
      const std::string count = std::to_string(Truncate(number));
      // The order must follow the alternatives of StoredValue, since the index of the old value
      // picks from this array.
      const std::array<StoredValue, 5> of_each_type{Truncate(number), static_cast<float>(number),
                                                    number, count + "|" + count + "|\xff", true};
      // With wrong_types each value moves on by one type: index 0 becomes 1, and index 4 wraps
      // round to 0.
      const std::size_t type = entry.value->index() + (GetParam().wrong_types ? 1 : 0);
      storage.values[{entry.store, entry.key}] = of_each_type[type % of_each_type.size()];
    }
  }

  // Nonsense need not fit its box; anything else that goes wrong counts.
  void Play(double seconds) {
    player().Wait(seconds);
    for (const std::string& problem : player().TakeProblems()) {
      EXPECT_TRUE(problem.starts_with("text does not fit")) << problem;
    }
    // Infinite gold may pass, but not NaN: each ordered comparison with NaN, such as one with a
    // price, is false.
    EXPECT_FALSE(std::isnan(Game().click->totalGold));
  }
};

TEST_P(HostileSaveJourney, ShowsEveryScreenAndPlaysOn) {
  SeedDamage();
  Start();
  for (const char* control : {"OnClickConnectReward", "PlayField"}) {
    EXPECT_TRUE(player().Tap(control)) << control;
  }
  Play(6);

  for (int entry = 0; entry < kMenuCount; ++entry) {
    const auto menu = static_cast<eMainMenu>(entry);
    // Damage may leave a level at which the dungeon's entry is locked, so there would be nothing
    // to tap.
    if (menu == eMainMenu::m_Dungeon && GameSave().ceocount < MenuPopup::kDungeonLevel) continue;
    const std::string name = "OnClickMainMenuBtn:" + NameOf(menu);
    // Closes whatever the last entry opened.
    for (int tries = 0; tries < 4 && !CanPress(name); ++tries) {
      player().Back();
      Play(0.5);
    }
    EXPECT_TRUE(player().Tap(name)) << name;
    Play(1.1);
  }

  EXPECT_FALSE(std::isnan(GameSave().GetTotalGoldbarPerClick()));
  Restart(60);
  Play(1);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, HostileSaveJourney,
    testing::Values(Damage{"Highest", {kInfinity}}, Damage{"Lowest", {-kInfinity}},
                    Damage{"MinusOne", {-1}}, Damage{"NotANumber", {std::nan("")}},
                    Damage{"Mixed", {kInfinity, -kInfinity, 3e38, -1000, 0, 1, 200}},
                    Damage{"WrongTypes", {5}, true}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace drovik
