#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/text/strings.h"

namespace drovik {

namespace {

// What follows the name in a stat file, which is in brackets and may hold anything.
std::vector<std::string> StatFields(std::istream& stat) {
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream rest(text.substr(text.rfind(')') + 1));
  return {std::istream_iterator<std::string>(rest), std::istream_iterator<std::string>()};
}

}  // namespace

double ProcessorSecondsOf(const std::string& entry) {
  std::ifstream stat(std::filesystem::path("/proc") / entry / "stat");
  const std::vector<std::string> fields = StatFields(stat);
  // The third field and those after it; user time is the fourteenth, system time the fifteenth.
  constexpr std::size_t kUser = 14 - 3;
  if (fields.size() <= kUser + 1) throw std::runtime_error("the kernel does not tell " + entry);
  const double ticks = std::stod(fields[kUser]) + std::stod(fields[kUser + 1]);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Process::Process(const char* program, const char* probe, const std::filesystem::path& data,
                 const std::string& display) {
  std::map<std::string, std::string> settings{
      {"LD_PRELOAD", probe},
      // Sound is decoded and mixed as usual, and then thrown away.
      {"SDL_AUDIODRIVER", "dummy"},
  };
  if (!display.empty()) {
    settings.insert({{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display}});
  } else if (!getenv("SDL_VIDEODRIVER")) {
    settings.insert({"SDL_VIDEODRIVER", "offscreen"});
  }
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text(*variable);
    if (!settings.contains(std::string(text.substr(0, text.find('=')))))
      variables.emplace_back(text);
  }
  for (const auto& [key, value] : settings) variables.push_back(key + "=" + value);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const std::array<const char*, 4> arguments{program, "--data", data.c_str(), nullptr};
  const int error = posix_spawn(&id_, program, &actions, nullptr,
                                const_cast<char* const*>(arguments.data()), environment.data());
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

double Process::ProcessorSeconds() const {
  return ProcessorSecondsOf(std::to_string(id_));
}

std::vector<Process::Thread> Process::Threads() const {
  const std::string tasks = std::to_string(id_) + "/task";
  std::vector<Thread> threads;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + tasks)) {
    const std::string id = task.path().filename().string();
    const std::string entry = tasks + "/" + id;
    std::ifstream name(std::filesystem::path("/proc") / entry / "comm");
    std::string line;
    std::getline(name, line);
    threads.push_back({std::stoi(id), line, ProcessorSecondsOf(entry)});
  }
  return threads;
}

}  // namespace drovik
