#pragma once

#include <vector>

#include "platform/ports/device.h"
#include "platform/ports/web.h"

namespace drovik {

// Stands in for the time server when none is set, by answering from the device's clock a frame
// later. Every other request goes to `network`.
class DeviceTimeWeb final : public Web {
 public:
  DeviceTimeWeb(Web& network, Device& device) : network_(network), device_(device) {}

  void Get(const std::string& url, Completion done) override;
  void Poll() override;
  bool IsReachable() override { return network_.IsReachable(); }

 private:
  Web& network_;
  Device& device_;
  std::vector<Completion> waiting_;
};

}  // namespace drovik
