/*
 * Keeps reported events in memory, in order of arrival, so that they can be counted afterwards.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ports/analytics.h"

namespace drovik {

class RecordedAnalytics final : public Analytics {
 public:
  // A custom event stands here as "name/parameter".
  std::vector<std::string> events;

  // Compares whole entries: after custom event "buy" with parameter "gem", "buy/gem" counts 1 and
  // "buy" 0.
  int Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(events, name));
  }

  void LogEvent(std::string_view name) override { events.emplace_back(name); }
  void LogCustomEvent(std::string_view name, std::string_view parameter,
                      double /*value*/) override {
    events.push_back(std::string(name).append("/").append(parameter));
  }
};

}  // namespace drovik
