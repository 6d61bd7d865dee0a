#include "hosts/common/device_time_web.h"

#include <utility>

namespace drovik {
namespace {

// What is left of the time page's address when the setting `time_server` is empty.
constexpr std::string_view kBareTimePage = "timer.php";

}  // namespace

void DeviceTimeWeb::Get(const std::string& url, Completion done) {
  if (url == kBareTimePage) {
    waiting_.push_back(std::move(done));
  } else {
    network_.Get(url, std::move(done));
  }
}

void DeviceTimeWeb::Poll() {
  const std::vector<Completion> due = std::exchange(waiting_, {});
  network_.Poll();
  for (const Completion& done : due) done(device_.Now().ToText());
}

}  // namespace drovik
