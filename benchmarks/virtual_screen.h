#pragma once

#include <sys/types.h>

#include <string>

namespace drovik {

// A display server of its own, drawn in memory, for a program that has to draw on a real window.
class VirtualScreen final {
 public:
  // Throws std::runtime_error when the server cannot be started.
  VirtualScreen();
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // Its name, for DISPLAY.
  const std::string& name() const { return name_; }
  // What the server itself has spent on the processor so far, in seconds.
  double ProcessorSeconds() const;

 private:
  pid_t id_ = 0;
  std::string name_;
};

}  // namespace drovik
