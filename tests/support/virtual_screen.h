#pragma once

#include <sys/types.h>

#include <string>

namespace drovik {

// A display server of its own, drawn in memory, for a program that has to draw on a real window.
class VirtualScreen final {
 public:
  // `screen` is WIDTHxHEIGHTxDEPTH. Throws std::runtime_error when the server cannot be started.
  explicit VirtualScreen(const std::string& screen);
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // Its name, for DISPLAY.
  const std::string& name() const { return name_; }
  pid_t id() const { return id_; }

 private:
  pid_t id_ = 0;
  std::string name_;
};

}  // namespace drovik
