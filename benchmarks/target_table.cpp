#include "target_table.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace drovik {
namespace {

struct Row {
  const char* counter;
  const char* what;
  int decimals;
  const char* unit;
  std::optional<double> most;  // a row without a target explains the one above it
};

constexpr Row kRows[] = {
    {"frame_median", "a frame's update and draw list, median", 3, "ms", 0.2},
    {"frame_p99", "a frame's update and draw list, 99th percentile", 3, "ms", 1},
    {"hour", "an hour with no drawing", 2, "s", 10},
    {"launch_ratio", "launch to first frame, against a bare window", 2, "times", 1.5},
    {"launch_game", "  the game, median", 1, "ms"},
    {"launch_bare", "  the bare window, median", 1, "ms"},
    {"memory_above", "resident after every screen, above that window", 1, "MB", 80},
    {"memory_peak", "  at its peak", 1, "MB"},
    {"memory_bare", "  the bare window itself", 1, "MB"},
    {"idle_writes", "written to disk when idle", 1, "KB/s", 32},
    {"idle_whole", "processor on the idle street, every thread", 1, "%", 25},
    {"idle_main", "  the game's main thread", 1, "%"},
    {"idle_driver", "  the graphics driver's threads", 1, "%"},
    {"idle_rest", "  the game's other threads", 1, "%"},
    {"idle_screen", "  the display server, besides", 1, "%"},
    {"idle_dragged_more", "the same after drags and a shake, more than before", 1, "%", 2},
    {"idle_dragged", "  every thread", 1, "%"},
};

}  // namespace

bool TargetTable::ReportContext(const Context& context) {
  double load = 0;
  getloadavg(&load, 1);
  std::printf("Desktop; load %.1f on %d cores\n", load, context.cpu_info.num_cpus);
  return true;
}

void TargetTable::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    const std::string& name = run.run_name.function_name;
    const std::string heading = name.substr(0, name.find('/'));
    if (std::exchange(heading_, heading) != heading) std::printf("\n%s\n", heading.c_str());
    if (run.error_occurred) {
      all_met_ = false;
      std::printf("%s FAILED: %s\n", name.c_str(), run.error_message.c_str());
      continue;
    }
    for (const Row& row : kRows) {
      const auto found = run.counters.find(row.counter);
      if (found == run.counters.end()) continue;
      const double figure = found->second;
      std::printf("%-52s%7.*f %-6s", row.what, row.decimals, figure, row.unit);
      if (row.most) {
        const bool met = figure <= *row.most;
        all_met_ &= met;
        std::printf("at most %-8g%s", *row.most, met ? "met" : "MISSED");
      }
      std::printf("\n");
    }
  }
  std::fflush(stdout);
}

}  // namespace drovik
