#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/date_time.h"

namespace drovik {

struct DeviceInfo {
  std::string app_version;
  std::string model;
  std::string operating_system;
  std::string locale;    // as in "ko_KR.UTF-8" or "zh-Hant-TW"
  bool is_phone = true;  // false when the mouse is to count as a mouse, not as a finger
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& Info() = 0;

  // The local time, as the owner of the device has set it.
  virtual DateTime Now() = 0;
  // The local time by a clock that ignores changes to the device's setting.
  virtual DateTime UnbiasedNow() = 0;
  virtual DateTime ToLocal(DateTime universal) = 0;
  // Where the game's random numbers start; asked for once.
  virtual std::uint64_t RandomSeed() = 0;

  // Only ever given links that pass IsOpenableLink. False when nothing could open it.
  virtual bool OpenLink(const std::string& url) = 0;
  virtual void KeepScreenAwake() = 0;
  virtual void Log(std::string_view line) = 0;
};

// Whether `url` is an http, https or mailto link with no space or control character in it.
bool IsOpenableLink(std::string_view url);

}  // namespace drovik
