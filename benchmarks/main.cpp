#include <exception>
#include <string>

#include "figures.h"
#include "target_table.h"

namespace drovik {
namespace {

struct Measurement {
  const char* name;
  void (*measure)(benchmark::State&, Progress);
  int iterations;
  bool new_game_only = false;  // a late game taps by itself, and is never idle
};

constexpr Measurement kMeasurements[] = {
    {"frames", Frames, 36'000},  // ten minutes
    {"hour", Hour, 1},          {"launch", Launch, 31},           {"memory", Memory, 1},
    {"disk", IdleWrites, 1},    {"idle", IdleProcessor, 1, true},
};

void Register(const std::string& heading, Progress progress) {
  for (const Measurement& measurement : kMeasurements) {
    if (measurement.new_game_only && progress != Progress::NewGame) continue;
    const auto run = [=](benchmark::State& state) {
      try {
        measurement.measure(state, progress);
      } catch (const std::exception& error) {
        state.SkipWithError(error.what());
      }
    };
    benchmark::RegisterBenchmark((heading + "/" + measurement.name).c_str(), run)
        ->Iterations(measurement.iterations);
  }
}

}  // namespace
}  // namespace drovik

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  drovik::Register("A new game", drovik::Progress::NewGame);
  drovik::Register("A late game", drovik::Progress::LateGame);
  drovik::TargetTable table;
  const bool ran = benchmark::RunSpecifiedBenchmarks(&table) > 0;
  benchmark::Shutdown();
  return ran && table.all_met() ? 0 : 1;
}
