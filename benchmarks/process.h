#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace drovik {

// A running program, with a probe preloaded into it. It is asked to quit when this object goes.
class Process final {
 public:
  // Throws std::runtime_error when it cannot be started.
  Process(const char* program, const char* probe, const std::filesystem::path& data);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Waits until it prints that line. Throws std::runtime_error, with its last words, if it ends.
  void Expect(std::string_view line);
  // A number from one of the kernel's accounts of it, such as "VmRSS:" in "status".
  double Account(std::string_view file, std::string_view field) const;

 private:
  pid_t id_ = 0;
  std::FILE* output_ = nullptr;
};

}  // namespace drovik
