#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/ports/device.h"
#include "platform/ports/settings.h"

namespace drovik {

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(const Settings& settings);

  const DeviceInfo& Info() override { return info_; }
  DateTime Now() override;
  // The clock's reading at the start of this run, plus the time that has really passed since.
  DateTime UnbiasedNow() override;
  DateTime ToLocal(DateTime universal) override;
  std::uint64_t RandomSeed() override;
  bool OpenLink(const std::string& url) override;
  void KeepScreenAwake() override;
  void Log(std::string_view line) override;

 private:
  DeviceInfo info_;
  double booted_at_;            // in seconds since 1970
  std::vector<pid_t> openers_;  // started for links, and not yet seen to end
};

// As in "1.0.0".
const char* AppVersion();

}  // namespace drovik
