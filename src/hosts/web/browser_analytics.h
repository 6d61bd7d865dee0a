#pragma once

#include "hosts/web/page.h"
#include "platform/ports/analytics.h"

namespace drovik {

// Keeps the latest events in the browser's storage. Nothing leaves the device.
class BrowserAnalytics final : public Analytics {
 public:
  void LogEvent(std::string_view name) override { page::LogEvent(name, {}, 0); }
  void LogCustomEvent(std::string_view name, std::string_view parameter, double value) override {
    page::LogEvent(name, parameter, value);
  }
};

}  // namespace drovik
