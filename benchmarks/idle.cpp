// What the real program costs in a window, on a street where nothing much happens.

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "figures.h"
#include "process.h"
#include "support/temporary_folder.h"
#include "support/virtual_screen.h"

namespace drovik {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettling = 2s;
constexpr auto kWatching = 10s;
// A common desktop screen; the window takes as much of its height as it can.
constexpr const char* kScreen = "1920x1080x24";

// Without a graphics processor the driver draws on threads of its own, named after it.
bool IsGraphicsDriver(const Process::Thread& thread) {
  return thread.name.starts_with("llvmpipe");
}

struct Shares {
  double driver = 0;
  double main = 0;
};

// The processor time that each kind of thread has taken since `before`.
Shares SharesSince(const Process& game, const std::vector<Process::Thread>& before) {
  std::map<pid_t, double> earlier;
  for (const Process::Thread& thread : before) earlier[thread.id] = thread.seconds;
  Shares shares;
  for (const Process::Thread& thread : game.Threads()) {
    const double spent = thread.seconds - earlier[thread.id];
    if (thread.id == game.id()) shares.main += spent;
    if (IsGraphicsDriver(thread)) shares.driver += spent;
  }
  return shares;
}

double PercentOfACore(double seconds) {
  return 100 * seconds / std::chrono::duration<double>(kWatching).count();
}

}  // namespace

void IdleProcessor(benchmark::State& state, Progress progress) {
  while (state.KeepRunning()) {
    const VirtualScreen screen(kScreen);
    const std::string server = std::to_string(screen.id());
    const TemporaryFolder data;
    WriteSave(progress, data.path());
    Process game(DROVIK_GAME, DROVIK_IDLE_STREET, data.path(), screen.name());
    game.Expect("idle");
    std::this_thread::sleep_for(kSettling);

    const double game_before = game.ProcessorSeconds();
    const double screen_before = ProcessorSecondsOf(server);
    const std::vector<Process::Thread> threads = game.Threads();
    std::this_thread::sleep_for(kWatching);
    const Shares shares = SharesSince(game, threads);
    const double whole = game.ProcessorSeconds() - game_before;

    state.counters["idle_whole"] = PercentOfACore(whole);
    state.counters["idle_driver"] = PercentOfACore(shares.driver);
    state.counters["idle_main"] = PercentOfACore(shares.main);
    // Each thread's count is rounded to a tick, so the difference can come out a little below zero.
    state.counters["idle_rest"] = PercentOfACore(std::max(whole - shares.driver - shares.main, 0.));
    state.counters["idle_screen"] = PercentOfACore(ProcessorSecondsOf(server) - screen_before);
  }
}

}  // namespace drovik
