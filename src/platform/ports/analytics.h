#pragma once

#include <string_view>

namespace drovik {

// Records what players do. It reports no failure: the game goes on without it.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogCustomEvent(std::string_view name, std::string_view parameter, double value) = 0;
};

}  // namespace drovik
