/*
 * Starts a program from the tests' own folder and exchanges lines with it over one socket, which
 * serves as both its input and its output. A nonzero id_ marks a child that has not been reaped
 * yet; Kill clears it, so the destructor can follow an explicit Kill.
 */
#include "faults/child_process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace drovik {

ChildProcess::ChildProcess(std::vector<std::string> words) {
  // This must precede the insertion below, which moves the program's name away from index 0.
  words[0] = std::filesystem::read_symlink("/proc/self/exe").parent_path() / words[0];
  words.insert(words.begin(), {"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start a process");
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a crashed test must not leave a game running
    // The copies made by dup2 lose the close-on-exec flag, so they outlive execvp while both
    // original ends close.
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
  }
  // Were this end left open here, ReadLine would never see the end of the stream after the child
  // dies.
  close(ends[1]);
  socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
  Kill();
  close(socket_);
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + '\n';
  // With MSG_NOSIGNAL, writing to a dead child fails quietly instead of raising SIGPIPE in the
  // test.
  send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char letter = 0; read(socket_, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

bool ChildProcess::Kill() {
  const pid_t id = std::exchange(id_, 0);
  if (id == 0) return false;
  kill(id, SIGKILL);
  int status = 0;
  waitpid(id, &status, 0);
  // A child that had already exited keeps its own status, which makes this false.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace drovik
