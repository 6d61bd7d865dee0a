#pragma once

#include <string_view>

#include "platform/engine/services.h"
#include "platform/ports/analytics.h"

namespace drovik {

// Records what the player does, as a named event. Callers fire and forget.
class FBAnalytics final {
 public:
  static void SendEvent(std::string_view name) { Host().analytics.LogEvent(name); }
};

}  // namespace drovik
