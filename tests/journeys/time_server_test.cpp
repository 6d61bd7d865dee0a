#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "hosts/desktop/curl_web.h"
#include "support/journey.h"
#include "support/loopback_server.h"

namespace drovik {
namespace {

// The time server, over real HTTP.
class TimeServerJourney : public Journey {
 protected:
  static constexpr const char* kLeft = "06/01/2026 08:00:00";

  TimeServerJourney() {
    network = &curl;
    settings.Set("time_server", server->Url());
  }
  ~TimeServerJourney() override { Kill(); }

  // Plays past the first auto-save and leaves by way of the background.
  void PlayAndLeave() {
    SeedPlain("ExitTime", kLeft);
    SeedSecond("mana1Cnt", 10);
    Start();
    while (curl.busy()) {
      curl.WaitForActivity();
      player().Step();
    }
    Wait(11);
    player().engine().GoToBackground();
    player().engine().Quit();
  }

  void ExpectNothingLearnt() {
    EXPECT_EQ(PlainStore().GetString("ExitTime"), kLeft);
    EXPECT_EQ(Timers().intervalTime, 0);
    EXPECT_EQ(GameSave()._mana1Cnt, 10);
  }

  std::optional<LoopbackServer> server{std::in_place};
  CurlWeb curl;
};

TEST_F(TimeServerJourney, ItsAnswerAndNotTheDevicesClockMeasuresTheAbsence) {
  server->Serve("/timer.php", "06/02/2026 09:00:00\n");
  PlayAndLeave();
  EXPECT_EQ(server->requests(), (std::vector<std::string>{"/timer.php"}));
  EXPECT_EQ(Timers().intervalTime, 25 * 3600);
  EXPECT_EQ(GameSave()._mana1Cnt, 0);
  // The answer, and the eleven seconds played since it came.
  EXPECT_EQ(PlainStore().GetString("ExitTime"), "06/02/2026 09:00:11");
}

TEST_F(TimeServerJourney, RubbishChangesNothing) {
  for (const auto& [body, status] : {std::pair{"<html>Sign in to this network</html>", 200},
                                     {"13/45/2026 99:00:00", 200},
                                     {"", 200},
                                     {"06/02/2026 09:00:00", 500}}) {
    SCOPED_TRACE(body);
    server->Serve("/timer.php", body, status);
    PlayAndLeave();
    ExpectNothingLearnt();
  }
  EXPECT_EQ(server->requests().size(), 4u);
}

TEST_F(TimeServerJourney, TheGameGoesOnWhileItIsDown) {
  server.reset();
  PlayAndLeave();
  ExpectNothingLearnt();
  EXPECT_GT(PlainStore().GetFloat("playTime"), 10);
}

}  // namespace
}  // namespace drovik
