#pragma once

#include <functional>
#include <optional>
#include <string>

namespace drovik {

class Web {
 public:
  // The body of a successful answer, or empty after any kind of failure.
  using Completion = std::function<void(std::optional<std::string> body)>;

  virtual ~Web() = default;

  // Never blocks. `done` runs exactly once, inside a later Poll.
  virtual void Get(const std::string& url, Completion done) = 0;
  // Called at the start of every frame.
  virtual void Poll() = 0;
  virtual bool IsReachable() = 0;
};

}  // namespace drovik
