#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace drovik {

// One of the built programs, running off screen with its input and output in our hands.
class ChildProcess final {
 public:
  // The first word names a program beside the tests.
  explicit ChildProcess(std::vector<std::string> words);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  // Empty once the program has ended.
  std::string ReadLine();
  // kill -9. False when the program had ended by itself.
  bool Kill();

 private:
  pid_t id_ = 0;
  int socket_ = -1;
};

}  // namespace drovik
