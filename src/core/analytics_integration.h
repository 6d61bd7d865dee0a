#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/services.h"
#include "platform/ports/analytics.h"

namespace drovik {

// Records an event together with one measurement.
class AnalyticsIntegration final : public Component, public Single<AnalyticsIntegration> {
 public:
  void SendCustomEvent(std::string_view name, std::string_view parameter, double value) const {
    Host().analytics.LogCustomEvent(name, parameter, value);
  }

 private:
  void OnCreate() override {
    if (!ClaimSlot(*this)) object().Destroy();
  }
};

}  // namespace drovik
