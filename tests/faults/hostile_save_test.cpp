#include <cmath>
#include <limits>
#include <map>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/main_menu_entry.h"
#include "core/ui/menu_popup.h"
#include "faults/monkey.h"
#include "faults/seeds.h"
#include "platform/engine/numbers.h"
#include "platform/text/localization.h"
#include "platform/widgets/text.h"
#include "services/savecopy/key_table.h"
#include "support/late_game.h"
#include "support/progress_keys.h"

namespace drovik {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr float kLargestFloat = std::numeric_limits<float>::max();

// The float nearest to `number`, or the largest one of its sign.
float Narrow(double number) {
  if (std::isfinite(number) && std::abs(number) > kLargestFloat) {
    return std::copysign(kLargestFloat, static_cast<float>(number));
  }
  return static_cast<float>(number);
}

struct Damage {
  const char* name;
  // A damaged key gets one of these by chance, as a value of its own type.
  std::vector<double> numbers;
  bool wrong_types = false;
  // The other keys keep the values of a late game, in which the damage can reach every screen.
  int one_key_in = 1;

  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// Places within the menus that show numbers of their own.
const std::multimap<eMainMenu, std::string> kWithin{
    {eMainMenu::m_Dungeon, "OnClickPlayGame"}, {eMainMenu::b_Inventory, "OnClickTab:1"},
    {eMainMenu::b_Inventory, "OnClickTab:2"},  {eMainMenu::b_Inventory, "OnClickTab:3"},
    {eMainMenu::b_Option, "OpenSaveOption"},   {eMainMenu::b_Option, "OpenRestart"},
    {eMainMenu::m_Revival, "OnClickRevival"},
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
    for (const ProgressKey& key : KeyTable()) entries.push_back({key.store, key.name, key.zero});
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
    const std::array<StoredValue, 5> of_each_type{Truncate(number), Narrow(number), number,
                                                  texts[chance.Range(0, 3)], true};
    const std::size_t type =
        entry.value->index() + (GetParam().wrong_types ? chance.Range(1, 5) : 0);
    storage.values[{entry.store, entry.key}] = of_each_type[type % of_each_type.size()];
  }

  // Each menu and the places within, with every text of the scene laid out, shown or not.
  void ShowEveryScreen() {
    for (int entry = 0; entry < kMenuCount; ++entry) {
      const auto menu = static_cast<eMainMenu>(entry);
      if (menu == eMainMenu::m_Dungeon && GameSave().ceocount < MenuPopup::kDungeonLevel) continue;
      std::vector<std::string> places{""};
      const auto [first, last] = kWithin.equal_range(menu);
      for (auto within = first; within != last; ++within) places.push_back(within->second);
      for (const std::string& place : places) {
        FindTheWayOut(true);
        Tap("OnClickMainMenuBtn:" + NameOf(menu));
        Wait(1.1);
        // A hostile save may bar the way, as a dungeon with no entries left does.
        if (!place.empty() && player().Tap(place)) Wait(1.1);
        LayOutEveryText();
      }
    }
  }

  void LayOutEveryText() {
    SceneRoot().Visit([](const Object& object) {
      for (const auto& component : object.components()) {
        const auto* text = dynamic_cast<const Text*>(component.get());
        if (text && !object.box().empty()) text->layout();
      }
    });
    Wait(0);
  }
};

TEST_P(HostileSave, ShowsEveryScreenInEveryLanguageAndPlaysOn) {
  damaged = true;
  const std::vector<StoredEntry> keys = AllKeys();
  for (const int seed : Seeds()) {
    SCOPED_TRACE(Key("seed ", seed));
    Prepare(seed, LateGame());
    for (const StoredEntry& entry : keys) {
      if (chance.Range(0, GetParam().one_key_in) == 0) Spoil(entry);
    }
    const auto spoiled = storage.values;
    for (const Language& language : kLanguages) {
      SCOPED_TRACE(language.code);
      Kill();
      storage.values = spoiled;
      SeedPlain("LANGUAGE", std::string(language.name));
      Start();
      Wait(6);
      ShowEveryScreen();
      EXPECT_FALSE(std::isnan(GameSave().GetTotalGoldbarPerClick()));
    }
    // Then on, in whatever language the save names.
    Kill();
    storage.values = spoiled;
    Start();
    Wait(6);
    Restart(60);
    Rampage(120);
    if (HasFailure()) break;
  }
}

const std::vector<double> kAnything{kInfinity, -kInfinity, kLargest, 1e300, 3e38, -1000,
                                    -1,        0,          1,        200,   1e6};

// Each extreme is given to every key, as the nearest value its type holds: 3e38 is the largest int
// and a float, and 1e300 the largest int and the largest float.
INSTANTIATE_TEST_SUITE_P(
    Faults, HostileSave,
    testing::Values(Damage{"Highest", {kInfinity}}, Damage{"Lowest", {-kInfinity}},
                    Damage{"Largest", {kLargest}}, Damage{"MostNegative", {-kLargest}},
                    Damage{"Huge", {1e300}}, Damage{"Large", {3e38}}, Damage{"MinusOne", {-1}},
                    Damage{"NotANumber", {std::nan("")}}, Damage{"Mixed", kAnything},
                    Damage{"WrongTypes", {5}, true}, Damage{"Scattered", kAnything, false, 8}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace drovik
