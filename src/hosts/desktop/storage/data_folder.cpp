/*
 * Claims a data folder for one process by opening it and holding a lock on that descriptor until
 * the object is destroyed.
 */
#include "hosts/desktop/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace drovik {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path) : path_(path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (!error) descriptor_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The descriptor is still -1 if the folder could not be made, so one test covers both failures;
  // errno counts only when open was the one that failed.
  if (descriptor_ < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error("cannot use " + path.string() +
                             " as the data folder: " + error.message());
  }
  // Locking the folder itself works when it is read-only, and a crash leaves no stale lock.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(descriptor_);
    throw std::runtime_error("the game is already running on the data folder " + path.string());
  }
}

DataFolder::~DataFolder() {
  close(descriptor_);
}

fs::path DataFolder::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is passed over, and HOME decides: /home/p gives
  // /home/p/.local/share/drovik.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "drovik";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/drovik";
  throw std::runtime_error("there is no home folder to save in; name a folder with --data");
}

}  // namespace drovik
