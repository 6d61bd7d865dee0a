#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/ports/web.h"

namespace drovik {

// A network of fixed pages. Any other address fails.
class ScriptedWeb final : public Web {
 public:
  std::map<std::string, std::string> pages;
  bool reachable = true;
  bool stalled = false;  // holds every answer back

  void Get(const std::string& url, Completion done) override {
    waiting_.emplace_back(url, std::move(done));
  }

  void Poll() override {
    if (stalled) return;
    for (const auto& [url, done] : std::exchange(waiting_, {})) {
      done(reachable && pages.contains(url) ? std::optional(pages.at(url)) : std::nullopt);
    }
  }

  bool IsReachable() override { return reachable; }

 private:
  std::vector<std::pair<std::string, Completion>> waiting_;
};

}  // namespace drovik
