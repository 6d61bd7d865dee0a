#pragma once

#include <chrono>

#include "hosts/desktop/curl_web.h"
#include "hosts/headless/player.h"

namespace drovik {

// The real network under a simulated clock. While a request is out, a frame takes its true time;
// otherwise a whole wait would be over before any server could answer.
class PacedWeb final : public Web {
 public:
  void Get(const std::string& url, Completion done) override { network_.Get(url, std::move(done)); }
  bool IsReachable() override { return network_.IsReachable(); }

  void Poll() override {
    if (!network_.busy()) return;
    const auto end = Clock::now() + std::chrono::microseconds(1'000'000 / Player::kFrameRate);
    while (network_.busy() && Clock::now() < end) {
      network_.WaitForActivity();
      network_.Poll();
    }
  }

 private:
  using Clock = std::chrono::steady_clock;

  CurlWeb network_;
};

}  // namespace drovik
