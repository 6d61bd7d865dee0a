#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/text/strings.h"

namespace drovik {

Process::Process(const char* program, const char* probe, const std::filesystem::path& data) {
  setenv("LD_PRELOAD", probe, /*replace=*/1);
  // Sound is decoded and mixed as usual, and then thrown away.
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
  setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const std::array<const char*, 4> arguments{program, "--data", data.c_str(), nullptr};
  const int error = posix_spawn(&id_, program, &actions, nullptr,
                                const_cast<char* const*>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    throw std::runtime_error(std::string("cannot start ") + program);
  }
  output_ = fdopen(ends[0], "r");
}

Process::~Process() {
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
  std::fclose(output_);
}

void Process::Expect(std::string_view line) {
  std::array<char, 256> said{};
  while (std::fgets(said.data(), said.size(), output_)) {
    if (Trim(said.data()) == line) return;
  }
  throw std::runtime_error("it ended early: " + std::string(Trim(said.data())));
}

double Process::Account(std::string_view file, std::string_view field) const {
  std::ifstream accounts(std::filesystem::path("/proc") / std::to_string(id_) / file);
  double number = 0;
  for (std::string word; accounts >> word;) {
    if (word == field && accounts >> number) return number;
  }
  throw std::runtime_error("the kernel does not tell " + std::string(field));
}

}  // namespace drovik
