#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "saves.h"

namespace drovik {

// The value that `share` of the samples do not exceed.
inline double Percentile(std::vector<double> samples, double share) {
  const auto rank = static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, samples.begin() + rank);
  return samples[rank];
}

inline double Median(std::vector<double> samples) {
  return Percentile(std::move(samples), 0.5);
}

// Each leaves its figures in the counters of `state`, under the names that target_table.cpp lists.

// In this process, on a simulated clock: playing.cpp.
void Frames(benchmark::State& state, Progress progress);
void Hour(benchmark::State& state, Progress progress);

// Of the real program, off screen: program.cpp.
void Launch(benchmark::State& state, Progress progress);
void Memory(benchmark::State& state, Progress progress);
void IdleWrites(benchmark::State& state, Progress progress);

// Of the real program, in a window on a display server of its own: idle.cpp.
void IdleProcessor(benchmark::State& state, Progress progress);

}  // namespace drovik
