#pragma once

#include <string>
#include <vector>

#include "platform/ports/device.h"

namespace drovik {

// A phone whose clocks move only when told to, and which opens nothing.
class SimulatedDevice final : public Device {
 public:
  DeviceInfo info{"1.0.0", "Simulated phone", "Headless", "en_US"};
  std::uint64_t seed = 1;
  double zone_offset = 0;  // seconds east of universal time
  std::vector<std::string> opened_links;
  bool kept_awake = false;

  // Sets both clocks.
  void SetClock(DateTime now) {
    start_ = now;
    passed_ = 0;
    bias_ = 0;
  }
  void Pass(double seconds) { passed_ += seconds; }
  // As when the owner changes the device's time: the unbiased clock does not follow.
  void Tamper(double seconds) { bias_ += seconds; }

  const DeviceInfo& Info() override { return info; }
  DateTime Now() override { return start_.AddSeconds(passed_ + bias_); }
  DateTime UnbiasedNow() override { return start_.AddSeconds(passed_); }
  DateTime ToLocal(DateTime universal) override { return universal.AddSeconds(zone_offset); }
  std::uint64_t RandomSeed() override { return seed; }
  bool OpenLink(const std::string& url) override {
    opened_links.push_back(url);
    return true;
  }
  void KeepScreenAwake() override { kept_awake = true; }
  void Log(std::string_view /*line*/) override {}

 private:
  DateTime start_ = DateTime::From({2026, 3, 5, 12, 0, 0}).value_or(DateTime());
  double passed_ = 0;
  double bias_ = 0;
};

}  // namespace drovik
