/*
 * Answers questions about the device by asking the page each time, except for its description,
 * which is read once and kept. Both clocks arrive as Unix seconds and are returned as local time.
 */
#include "hosts/web/browser_device.h"

#include "hosts/web/page.h"

namespace drovik {

BrowserDevice::BrowserDevice() : info_{.app_version = DROVIK_VERSION} {
  page::DescribeDevice(info_.model, info_.operating_system, info_.locale);
}

DateTime BrowserDevice::Now() {
  return ToLocal(DateTime::FromUnixSeconds(page::Now()));
}

DateTime BrowserDevice::UnbiasedNow() {
  return ToLocal(DateTime::FromUnixSeconds(page::UnbiasedNow()));
}

DateTime BrowserDevice::ToLocal(DateTime universal) {
  // The offset is asked for the given moment, not for now, since daylight saving can change it.
  return universal.AddSeconds(page::ZoneOffset(universal - DateTime::FromUnixSeconds(0)));
}

std::uint64_t BrowserDevice::RandomSeed() {
  return page::RandomSeed();
}

bool BrowserDevice::OpenLink(const std::string& url) {
  return page::OpenLink(url);
}

void BrowserDevice::KeepScreenAwake() {
  page::KeepScreenAwake();
}

void BrowserDevice::Log(std::string_view line) {
  page::Log(line);
}

}  // namespace drovik
