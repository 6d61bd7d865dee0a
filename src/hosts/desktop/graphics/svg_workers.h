#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// A few threads that rasterise side by side: a screen that opens needs dozens of pictures at once.
class SvgWorkers final {
 public:
  SvgWorkers();

  // Gives what RasterizeSvg would.
  std::future<SurfaceHandle> Order(std::filesystem::path path, int width);
  // Begins a picture that is likely to be ordered soon.
  void Anticipate(const std::filesystem::path& path, int width);
  // Lets go of those that were not.
  void ForgetAnticipated() { anticipated_.clear(); }

 private:
  void Work(const std::stop_token& stop);

  std::map<std::pair<std::string, int>, std::future<SurfaceHandle>> anticipated_;
  std::mutex mutex_;
  std::condition_variable_any ordered_;
  std::deque<std::packaged_task<SurfaceHandle()>> orders_;
  std::vector<std::jthread> threads_;  // last, so that they end before the rest goes
};

}  // namespace drovik
