#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ports/web.h"

namespace drovik {

// Fetches http and https addresses with libcurl, a little in every Poll. Certificates are checked.
class CurlWeb final : public Web {
 public:
  struct Limits {
    std::chrono::milliseconds time{10'000};
    std::size_t body_bytes = 4 << 20;
  };

  CurlWeb();
  explicit CurlWeb(Limits limits);
  ~CurlWeb() override;

  void Get(const std::string& url, Completion done) override;
  void Poll() override;
  // A desktop cannot tell without trying, and a request that fails says so itself.
  bool IsReachable() override { return true; }

  bool busy() const { return !transfers_.empty(); }
  // Sleeps until Poll has something to do, or for a short while.
  void WaitForActivity();

 private:
  class Transfer;

  Limits limits_;
  void* multi_ = nullptr;  // made by the first request, which most runs never make
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace drovik
