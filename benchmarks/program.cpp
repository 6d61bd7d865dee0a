// The real program, watched from outside and set beside a bare window.

#include <chrono>
#include <thread>

#include "figures.h"
#include "process.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The first commit holds every key, and is over by then.
constexpr auto kSettling = 3s;
constexpr auto kIdling = 30s;

// From before the process exists, so the loading of its libraries counts.
double MillisecondsToFirstFrame(const char* program, const TemporaryFolder& data) {
  const Clock::time_point start = Clock::now();
  Process process(program, DROVIK_FIRST_FRAME, data.path());
  process.Expect("shown");
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Megabytes(const Process& process, std::string_view field) {
  return process.Account("status", field) * 1024 / 1e6;
}

}  // namespace

void Launch(benchmark::State& state, Progress progress) {
  // Unmeasured, this start fills the disk's and the graphics driver's caches, and the save.
  const TemporaryFolder played;
  WriteSave(progress, played.path());
  MillisecondsToFirstFrame(DROVIK_GAME, played);

  // In turns, so that both meet the same weather.
  std::vector<double> bare;
  std::vector<double> game;
  while (state.KeepRunning()) {
    const TemporaryFolder empty;
    bare.push_back(MillisecondsToFirstFrame(DROVIK_BARE_WINDOW, empty));
    game.push_back(
        MillisecondsToFirstFrame(DROVIK_GAME, progress == Progress::NewGame ? empty : played));
  }
  state.counters["launch_ratio"] = Median(game) / Median(bare);
  state.counters["launch_game"] = Median(game);
  state.counters["launch_bare"] = Median(bare);
}

void Memory(benchmark::State& state, Progress progress) {
  while (state.KeepRunning()) {
    const TemporaryFolder data;
    WriteSave(progress, data.path());
    double bare = 0;
    {
      Process window(DROVIK_BARE_WINDOW, DROVIK_FIRST_FRAME, data.path());
      window.Expect("shown");
      std::this_thread::sleep_for(kSettling);
      bare = Megabytes(window, "VmRSS:");
    }
    Process game(DROVIK_GAME, DROVIK_TOUR, data.path());
    game.Expect("toured");
    state.counters["memory_above"] = Megabytes(game, "VmRSS:") - bare;
    state.counters["memory_peak"] = Megabytes(game, "VmHWM:") - bare;
    state.counters["memory_bare"] = bare;
  }
}

void IdleWrites(benchmark::State& state, Progress progress) {
  while (state.KeepRunning()) {
    const TemporaryFolder data;
    WriteSave(progress, data.path());
    Process game(DROVIK_GAME, DROVIK_FIRST_FRAME, data.path());
    game.Expect("shown");
    std::this_thread::sleep_for(kSettling);
    // The bytes handed to the kernel, and the whole pages that it has to write out for them.
    const double handed = game.Account("io", "wchar:");
    const double paged = game.Account("io", "write_bytes:");
    std::this_thread::sleep_for(kIdling);
    const double bytes =
        std::max(game.Account("io", "wchar:") - handed, game.Account("io", "write_bytes:") - paged);
    state.counters["idle_writes"] = bytes / 1e3 / kIdling.count();
  }
}

}  // namespace drovik
