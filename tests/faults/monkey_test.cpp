/*
 * Plays the game at random from six kinds of save, from an empty one to one with gold at the
 * largest float. Each seed gets a new device through Prepare, then a locale, then Start and 300
 * acts of Rampage, which checks the game as it goes.
 */
#include "faults/monkey.h"

#include <limits>

#include "faults/seeds.h"
#include "support/late_game.h"

namespace drovik {
namespace {

using enum StoreId;
using Entries = std::vector<StoredEntry>;

constexpr int kActs = 300;

Entries LateGameWith(const Entries& changes) {
  Entries entries = LateGame();
  entries.insert(entries.end(), changes.begin(), changes.end());
  return entries;
}

struct Beginning {
  const char* name;
  Entries save;

  // GoogleTest finds this by argument lookup, and PrintToStringParamName makes the test's name of
  // what it prints, so each name must be unique and hold only letters, digits and underscores.
  friend void PrintTo(const Beginning& beginning, std::ostream* out) { *out << beginning.name; }
};

class Monkey : public MonkeyJourney, public testing::WithParamInterface<Beginning> {};

TEST_P(Monkey, CannotBreakTheGame) {
  constexpr const char* kLocales[] = {"zh_TW", "en_US", "ko_KR", "ja_JP", "zh_CN"};
  for (const int seed : Seeds()) {
    SCOPED_TRACE(Key("seed ", seed));
    Prepare(seed, GetParam().save);
    // Prepare puts in a new device, so a locale set before it would be lost. Seed 1 gives en_US,
    // and seed 5 comes round to zh_TW.
    device.info.locale = kLocales[seed % std::size(kLocales)];
    Start();
    Rampage(kActs);
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Monkey,
    testing::Values(
        Beginning{"NewGame", {}},
        // Enough to buy the first things, and to run short on the way.
        Beginning{"Early", {{Plain, "gold", 2e9f}, {Plain, "ceocount", 95}, {Plain, "cash", 12}}},
        Beginning{"RichWithNothing",
                  {{Plain, "gold", 1e23f},
                   {Plain, "ceocount", 398},
                   {Plain, "cash", 300},
                   {Plain, "cashSuper", 300}}},
        Beginning{"Late", LateGame()},
        Beginning{"Remodelling", LateGameWith({{Second, "remodelingType", 0},
                                               {Second, "isRemodeling", true},
                                               {Second, "brick", 9.9e5},
                                               {Second, "DungeonCurrentLevel", 1}})},
        Beginning{"EndOfNumbers", LateGameWith({{Plain, "gold", std::numeric_limits<float>::max()},
                                                {Plain, "ceocount", 1650}})}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace drovik
