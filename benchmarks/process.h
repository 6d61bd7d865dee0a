#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace drovik {

// The processor time, user and system, that /proc/ENTRY/stat tells of a process or a thread.
double ProcessorSecondsOf(const std::string& entry);

// A running program, with a probe preloaded into it. It is asked to quit when this object goes.
class Process final {
 public:
  struct Thread {
    pid_t id;
    std::string name;
    double seconds;  // of the processor so far
  };

  // Throws std::runtime_error when it cannot be started. It draws off screen, unless `display`
  // names a display server to open its window on.
  Process(const char* program, const char* probe, const std::filesystem::path& data,
          const std::string& display = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Waits until it prints that line. Throws std::runtime_error, with its last words, if it ends.
  void Expect(std::string_view line);
  // A number from one of the kernel's accounts of it, such as "VmRSS:" in "status".
  double Account(std::string_view file, std::string_view field) const;
  // All threads together, including those that have ended.
  double ProcessorSeconds() const;
  // Those that are running now. The first thread's id is the process's.
  std::vector<Thread> Threads() const;
  pid_t id() const { return id_; }

 private:
  pid_t id_ = 0;
  std::FILE* output_ = nullptr;
};

}  // namespace drovik
