#include <functional>
#include <string>

#include "support/countdown_journey.h"

namespace drovik {
namespace {

// The save was left this long before the run that ends, and the run ends this long before the next
// start.
constexpr double kAwayBefore = 60;
constexpr double kAwayAfter = 10;
// Time for the server's first answer.
constexpr double kAfterStart = 1;

// A run that ends without warning: at the next start only the time since counts as away, as if
// the player had quit at that moment.
class CrashJourney : public CountdownJourney {
 protected:
  CrashJourney() {
    const std::string left = device.Now().AddSeconds(-kAwayBefore).ToText();
    SeedPlain("ExitTime", left);
    SeedPlain("lastConnectTime", left);
    seeded_ = storage.values;
    // The stamps are a second apart, and the commit lags behind.
    tolerance = 2;
  }

  // Plays the seeded save for `played` seconds, ends the run with `end` and starts again a little
  // later.
  void PlayAndComeBack(double played, const std::function<void()>& end) {
    storage.values = seeded_;
    device.SetClock(began_);
    Start();
    Wait(played);
    end();
    Kill();
    device.Pass(kAwayAfter);
    Start();
    Wait(kAfterStart);
  }

 private:
  decltype(storage.values) seeded_;
  DateTime began_ = device.Now();
};

TEST_F(CrashJourney, ACrashCountsAsAwayOnlyTheTimeSince) {
  // In the second after the absence was taken off; before the run's first periodic save, while
  // the stamp on disk is from before the last absence; between two, which are a minute apart.
  for (const double played : {0.7, 5.0, 65.0}) {
    SCOPED_TRACE(played);
    PlayAndComeBack(played, [this] { player().engine().Quit(); });
    const auto after_quit = Countdowns();
    PlayAndComeBack(played, [] {});
    ExpectCountdowns(after_quit);
  }
}

// A new game has no stamp until its first, and a start with none counts a whole day away.
TEST_F(CrashJourney, ANewGameCrashedAtOnceCountsNoDayAway) {
  storage.values.clear();
  Start();
  Wait(5);
  const float goose = PlainStore().GetFloat("GooseTimer");
  Kill();
  device.Pass(kAwayAfter);
  Start();
  Wait(kAfterStart);
  EXPECT_NEAR(PlainStore().GetFloat("GooseTimer"), goose - kAwayAfter - kAfterStart, tolerance);
}

}  // namespace
}  // namespace drovik
