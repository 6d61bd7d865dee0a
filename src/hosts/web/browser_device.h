#pragma once

#include "platform/ports/device.h"

namespace drovik {

// The phone as its browser presents it. A mouse counts as a finger.
class BrowserDevice final : public Device {
 public:
  BrowserDevice();

  const DeviceInfo& Info() override { return info_; }
  DateTime Now() override;
  DateTime UnbiasedNow() override;
  DateTime ToLocal(DateTime universal) override;
  std::uint64_t RandomSeed() override;
  bool OpenLink(const std::string& url) override;
  void KeepScreenAwake() override;
  void Log(std::string_view line) override;

 private:
  DeviceInfo info_;
};

}  // namespace drovik
