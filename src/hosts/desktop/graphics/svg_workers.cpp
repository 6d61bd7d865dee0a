#include "hosts/desktop/graphics/svg_workers.h"

#include <algorithm>

#include "hosts/desktop/graphics/svg.h"

namespace drovik {
namespace {

// Each keeps a heap of its own, and more would only wait for the largest picture.
constexpr unsigned kMostThreads = 4;

}  // namespace

SvgWorkers::SvgWorkers() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  while (threads_.size() < count) {
    threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

std::future<SurfaceHandle> SvgWorkers::Order(std::filesystem::path path, int width) {
  if (auto begun = anticipated_.extract({path.native(), width})) return std::move(begun.mapped());
  const std::scoped_lock lock(mutex_);
  orders_.emplace_back([path = std::move(path), width] { return RasterizeSvg(path, width); });
  ordered_.notify_one();
  return orders_.back().get_future();
}

void SvgWorkers::Anticipate(const std::filesystem::path& path, int width) {
  std::future<SurfaceHandle> picture = Order(path, width);
  anticipated_[{path.native(), width}] = std::move(picture);
}

void SvgWorkers::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (ordered_.wait(lock, stop, [this] { return !orders_.empty(); })) {
    std::packaged_task<SurfaceHandle()> order = std::move(orders_.front());
    orders_.pop_front();
    lock.unlock();
    order();
    lock.lock();
  }
}

}  // namespace drovik
