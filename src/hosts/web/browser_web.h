#pragma once

#include <map>

#include "platform/ports/web.h"

namespace drovik {

// Requests made with the page's fetch.
class BrowserWeb final : public Web {
 public:
  void Get(const std::string& url, Completion done) override;
  void Poll() override;
  bool IsReachable() override;

 private:
  std::map<int, Completion> waiting_;  // by the page's number for the request
};

}  // namespace drovik
