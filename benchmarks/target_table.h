#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace drovik {

// Prints each figure beside its target, and says whether that is met.
class TargetTable final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  // False after a miss, or a measurement that failed.
  bool all_met() const { return all_met_; }

 private:
  std::string heading_;
  bool all_met_ = true;
};

}  // namespace drovik
