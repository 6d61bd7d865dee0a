// What the real program costs in a window, on a street where nothing much happens.

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "figures.h"
#include "hand.h"
#include "process.h"
#include "support/temporary_folder.h"
#include "support/virtual_screen.h"

namespace drovik {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettling = 2s;
constexpr auto kWatching = 10s;
constexpr int kTries = 3;
// A common desktop screen; the window takes as much of its height as it can.
constexpr const char* kScreen = "1920x1080x24";

// Without a graphics processor the driver draws on threads of its own, named after it.
bool IsGraphicsDriver(const Process::Thread& thread) {
  return thread.name.starts_with("llvmpipe");
}

struct Shares {
  double whole = 0;
  double driver = 0;
  double main = 0;
  double screen = 0;  // the display server's, besides
};

double PercentOfACore(double seconds) {
  return 100 * seconds / std::chrono::duration<double>(kWatching).count();
}

// What each kind of thread takes of a core, while the game is watched.
Shares Watch(const Process& game, const std::string& server) {
  const double game_before = game.ProcessorSeconds();
  const double screen_before = ProcessorSecondsOf(server);
  std::map<pid_t, double> earlier;
  for (const Process::Thread& thread : game.Threads()) earlier[thread.id] = thread.seconds;
  std::this_thread::sleep_for(kWatching);
  Shares shares;
  for (const Process::Thread& thread : game.Threads()) {
    const double spent = PercentOfACore(thread.seconds - earlier[thread.id]);
    if (thread.id == game.id()) shares.main += spent;
    if (IsGraphicsDriver(thread)) shares.driver += spent;
  }
  shares.whole = PercentOfACore(game.ProcessorSeconds() - game_before);
  shares.screen = PercentOfACore(ProcessorSecondsOf(server) - screen_before);
  return shares;
}

}  // namespace

void IdleProcessor(benchmark::State& state, Progress progress) {
  while (state.KeepRunning()) {
    // A display server that starts beside much other work may not let the game in. Another,
    // started a little later, does.
    std::optional<VirtualScreen> screen;
    std::optional<TemporaryFolder> data;
    std::optional<Process> game;
    for (int tries = 1; !game; ++tries) {
      screen.emplace(kScreen);
      data.emplace();
      WriteSave(progress, data->path());
      try {
        game.emplace(DROVIK_GAME, DROVIK_IDLE_STREET, data->path(), screen->name());
        game->Expect("idle");
      } catch (const std::runtime_error&) {
        game.reset();
        if (tries == kTries) throw;
      }
    }
    const std::string server = std::to_string(screen->id());
    std::this_thread::sleep_for(kSettling);
    const Shares shares = Watch(*game, server);
    // Whatever a change of size turns off while it lasts is to come back once the size is still.
    Hand(screen->name()).DragAndShake();
    std::this_thread::sleep_for(kSettling);
    const Shares dragged = Watch(*game, server);

    state.counters["idle_whole"] = shares.whole;
    state.counters["idle_driver"] = shares.driver;
    state.counters["idle_main"] = shares.main;
    // Each thread's count is rounded to a tick, so the difference can come out a little below zero.
    state.counters["idle_rest"] = std::max(shares.whole - shares.driver - shares.main, 0.);
    state.counters["idle_screen"] = shares.screen;
    state.counters["idle_dragged"] = dragged.whole;
    state.counters["idle_dragged_more"] = dragged.whole - shares.whole;
  }
}

}  // namespace drovik
