#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace drovik {

// Another program, run beside the test with the same environment, its output thrown away. It is
// ended when this is.
class Spawned final {
 public:
  // The first argument is the program, looked for on PATH. Throws std::runtime_error when it
  // cannot be started.
  explicit Spawned(const std::vector<std::string>& arguments);
  ~Spawned();
  Spawned(const Spawned&) = delete;
  Spawned& operator=(const Spawned&) = delete;

  // Whether it has ended by itself, and then its exit status.
  bool Ended();
  int status() const { return status_; }

 private:
  pid_t id_ = 0;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace drovik
