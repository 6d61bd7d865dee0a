#include "support/window_journey.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/game_manager.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/graphics/letterbox.h"
#include "hosts/desktop/graphics/renderer.h"
#include "support/late_game.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kWindowTries = 5;
constexpr auto kWindowManagerWait = std::chrono::seconds(20);
// Animated frames, then frames of one unchanging picture, long enough for everything in it to come
// to rest and for anything held back to be shown.
constexpr int kPlayedFrames = 20;
constexpr int kStillFrames = 10;
// A pixel differs when one of its channels is this far off. An edge may round another way by a
// little; beyond that, a whole picture differs nowhere. A row or a column astray is more than this.
constexpr int kChannelSlack = 24;
constexpr double kMostDiffering = 0.0001;

using Pixels = std::vector<Uint8>;  // RGB24, row by row

double ShareThatDiffers(const Pixels& shown, const Pixels& redrawn) {
  std::size_t differing = 0;
  for (std::size_t at = 0; at + 2 < shown.size(); at += 3) {
    for (std::size_t channel = at; channel < at + 3; ++channel) {
      if (std::abs(shown[channel] - redrawn[channel]) > kChannelSlack) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(shown.size() / 3);
}

// Drawn whole, by a renderer of its own, into a picture of that size.
Pixels Redrawn(SDL_Renderer* sdl, const DrawList& list, int width, int height,
               DesktopDisplay& display) {
  const TextureHandle target(
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  Pixels pixels(static_cast<std::size_t>(width) * height * 3);
  SDL_SetRenderTarget(sdl, target.get());
  Renderer(sdl, display).Draw(list, Letterbox(width, height), Renderer::Motion::Still);
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3);
  SDL_SetRenderTarget(sdl, nullptr);
  return pixels;
}

// A window manager says that it has come by marking the root window.
bool IsManaged(const std::string& display) {
  ::Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return false;
  const Atom mark = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* value = nullptr;
  XGetWindowProperty(connection, DefaultRootWindow(connection), mark, 0, 1, False, AnyPropertyType,
                     &type, &format, &count, &left, &value);
  if (value) XFree(value);
  XCloseDisplay(connection);
  return count > 0;
}

}  // namespace

void WindowJourney::OpenWindow(const char* screen, bool managed) {
  unsetenv("SDL_VIDEODRIVER");
  // Display servers that start beside much other work may leave one of them without its display,
  // or without a window that can be opened on it. Another, started a little later, has both.
  for (int tries = 1;; ++tries) {
    try {
      OpenWindowOnce(screen, managed);
      return;
    } catch (const std::runtime_error&) {
      outside_.reset();
      canvas_.reset();
      window_.reset();
      video_.reset();
      manager_.reset();
      if (tries == kWindowTries) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(250 * tries));
    }
  }
}

void WindowJourney::OpenWindowOnce(const char* screen, bool managed) {
  screen_.emplace(screen);
  setenv("DISPLAY", screen_->name().c_str(), 1);
  video_.emplace(StartVideo());
  if (managed) {
    manager_.emplace(std::vector<std::string>{"openbox"});
    const auto given_up = std::chrono::steady_clock::now() + kWindowManagerWait;
    while (!IsManaged(screen_->name())) {
      if (manager_->Ended() || std::chrono::steady_clock::now() > given_up) {
        throw std::runtime_error("the window manager did not start");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  window_.emplace(*video_, FindAssetsFolder() / "art/icons/app.svg");
  canvas_.emplace(window_->renderer(), RealDisplay(), true);
  outside_.emplace(screen_->name(), SDL_RenderGetWindow(window_->renderer()));
}

void WindowJourney::Begin(const Situation& situation) {
  situation_ = &situation;
  if (situation.late) {
    for (const StoredEntry& entry : LateGame()) {
      storage.values[{entry.store, entry.key}] = *entry.value;
    }
  }
  Start();
  Wait(1);
  if (situation.opened) Press({situation.opened});
  for (int taps = 0; situation.drumming && Game().click->_feverType == 0 && taps < 1000; ++taps) {
    Tap("PlayField");
  }
}

bool WindowJourney::StillInFever() const {
  return !situation_->drumming || Game().click->_feverType > 0;
}

void WindowJourney::Show(const DrawList& list) {
  for (SDL_Event event; SDL_PollEvent(&event);) canvas_->Notice(event);
  const bool whole = canvas_->Draw(list, window_->View());
  SDL_RenderFlush(window_->renderer());
  if (whole) window_->Present();
}

void WindowJourney::PlayFrame() {
  if (situation_->drumming) {
    Tap("PlayField");
  } else {
    player().Step();
  }
  Show(player().Draw());
}

std::string WindowJourney::Fault(Size size) {
  for (int frame = 0; frame < WindowCanvas::kFramesToSettle; ++frame) PlayFrame();
  const std::int64_t parts = canvas_->presents().parts;
  for (int frame = 0; frame < kPlayedFrames; ++frame) PlayFrame();
  const DrawList still = player().Draw();
  for (int frame = 0; frame < kStillFrames; ++frame) Show(still);
  // Else whatever the test was for, it was not what a player's window does most of the time.
  std::string fault = canvas_->presents().parts > parts ? "" : " no part was shown by itself;";
  const std::vector<std::string> errors = OutsideClient::TakeErrors();
  if (!errors.empty()) {
    fault += " " + std::to_string(errors.size()) + " X errors, the first " + errors.front() + ";";
  }
  return fault + Differences(still, size);
}

std::string WindowJourney::Differences(const DrawList& still, Size size) {
  const Pixels shown = outside_->Pixels(size.width, size.height);
  if (shown.empty()) return " the window could not be read";
  const double share = ShareThatDiffers(
      shown, Redrawn(window_->renderer(), still, size.width, size.height, RealDisplay()));
  if (share <= kMostDiffering) return "";
  std::vector<char> text(64);
  std::snprintf(text.data(), text.size(), " %.2f %% of the pixels differ", 100 * share);
  return text.data();
}

}  // namespace drovik
