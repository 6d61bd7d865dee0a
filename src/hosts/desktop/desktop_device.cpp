/*
 * Answers the game's questions about the machine from POSIX clocks, uname, environment variables
 * and the settings. Model, system and locale are read once, in the constructor, while times are
 * worked out at each call. Links go to a separate program whose process ids are kept, and the wish
 * for a lit screen goes to the frame loop as an SDL event.
 */
#include "hosts/desktop/desktop_device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>

#include "hosts/desktop/window.h"

namespace drovik {
namespace {

double Seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

std::string Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG decide.
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace

// If the clock reads 1000000 and the machine has been up for 400 seconds, this keeps 999600.
// UnbiasedNow adds the uptime to it, so setting the clock later does not shift its result.
DesktopDevice::DesktopDevice(const Settings& settings)
    : booted_at_(Seconds(CLOCK_REALTIME) - Seconds(CLOCK_BOOTTIME)) {
  utsname system{};
  uname(&system);
  info_ = {.app_version = AppVersion(),
           .model = std::string("Desktop ") + system.machine,
           .operating_system = std::string(system.sysname) + " " + system.release,
           .locale = Locale(),
           .is_phone = settings.Flag("mouse_as_touch", true)};
}

DateTime DesktopDevice::Now() {
  return ToLocal(DateTime::FromUnixSeconds(Seconds(CLOCK_REALTIME)));
}

DateTime DesktopDevice::UnbiasedNow() {
  return ToLocal(DateTime::FromUnixSeconds(booted_at_ + Seconds(CLOCK_BOOTTIME)));
}

DateTime DesktopDevice::ToLocal(DateTime universal) {
  // The cast drops the fraction just for looking up the zone's offset; the result keeps it. At two
  // hours east of Greenwich, 7200 seconds are added.
  const auto seconds = static_cast<std::time_t>(universal - DateTime::FromUnixSeconds(0));
  std::tm local{};
  localtime_r(&seconds, &local);
  return universal.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

std::uint64_t DesktopDevice::RandomSeed() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

bool DesktopDevice::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) return false;
  // waitpid gives 0 for a child that still runs. Those that have ended are collected here, at the
  // next link, or they would stay as zombies.
  std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
  std::string program = "xdg-open";
  std::string argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, arguments, environ) != 0) return false;
  openers_.push_back(opener);
  // This says that the program started, not that it opened the link.
  return true;
}

void DesktopDevice::KeepScreenAwake() {
  // The scene may be loading on another thread than the window's, so the frame loop does it.
  SDL_Event event{.type = kKeepAwakeEvent};
  SDL_PushEvent(&event);
}

void DesktopDevice::Log(std::string_view line) {
  std::cerr << "drovik: " << line << '\n';
}

const char* AppVersion() {
  return DROVIK_VERSION;
}

}  // namespace drovik
