#include "support/virtual_screen.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace drovik {
VirtualScreen::VirtualScreen(const std::string& screen) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  // The server picks a free display number and writes it down the pipe once it is ready.
  const std::string told = std::to_string(ends[1]);
  const std::array<const char*, 9> arguments{"Xvfb",      "-displayfd", told.c_str(),
                                             "-screen",   "0",          screen.c_str(),
                                             "-nolisten", "tcp",        nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Kept open across the start, unlike the rest.
  posix_spawn_file_actions_adddup2(&actions, ends[1], ends[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int error = posix_spawnp(&id_, "Xvfb", &actions, nullptr,
                                 const_cast<char* const*>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  std::array<char, 16> number{};
  const ssize_t length = error == 0 ? read(ends[0], number.data(), number.size() - 1) : -1;
  close(ends[0]);
  if (length <= 0) {
    if (error == 0) waitpid(id_, nullptr, 0);
    throw std::runtime_error("cannot start Xvfb; the packages of ./test and ./bench include it");
  }
  name_ = ":" + std::to_string(std::stoi(number.data()));
}

VirtualScreen::~VirtualScreen() {
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

}  // namespace drovik
