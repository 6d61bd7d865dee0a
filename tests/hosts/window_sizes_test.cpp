// The real window on a display server of its own, resized from outside while the game plays, as a
// player dragging its corner would. After each size, what the server shows in the window is set
// beside a whole redraw of the same picture at that size.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/game_manager.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/graphics/letterbox.h"
#include "hosts/desktop/graphics/renderer.h"
#include "hosts/desktop/graphics/window_canvas.h"
#include "hosts/desktop/window.h"
#include "support/journey.h"
#include "support/late_game.h"
#include "support/outside_client.h"
#include "support/virtual_screen.h"
#include "tapping/click.h"

namespace drovik {
namespace {

struct Size {
  int width;
  int height;
};

// Room for the largest size below; the window opens at the canvas's own size.
constexpr const char* kScreen = "1400x1200x24";
constexpr int kVideoTries = 5;
// As it opened, then grown and shrunk: by a pixel and by much, wider and narrower than the canvas,
// the whole screen, and back.
constexpr Size kSizes[] = {{600, 1024}, {600, 1025},  {600, 1100}, {700, 1024},
                           {800, 1024}, {640, 1024},  {500, 900},  {500, 850},
                           {333, 700},  {1400, 1200}, {599, 1023}, {600, 1024}};

// Animated frames at each size, then frames of one unchanging picture, long enough for everything
// in it to come to rest and for anything held back to be shown.
constexpr int kPlayedFrames = 20;
constexpr int kStillFrames = 10;
// A pixel differs when one of its channels is this far off. An edge may round another way by a
// little; beyond that, a whole picture differs nowhere. A row or a column astray is more than this.
constexpr int kChannelSlack = 24;
constexpr double kMostDiffering = 0.0001;

using Pixels = std::vector<Uint8>;  // RGB24, row by row

struct Situation {
  const char* name;
  bool late;  // the late game's save, else none
  std::initializer_list<std::string_view> opened;
  bool drumming;  // a finger taps the street all along, to keep a fever going
};

const Situation kSituations[] = {
    {"NewStreet", false, {}, false},
    {"NewGameWithAMenuOpen", false, {"OnClickMainMenuBtn:m_Alba"}, false},
    {"LateGameInAFever", true, {}, true},
};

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

void PrintTo(const Situation& situation, std::ostream* out) {
  *out << situation.name;
}

class WindowSizesTest : public Journey, public testing::WithParamInterface<Situation> {
 protected:
  void SetUp() override {
    unsetenv("SDL_VIDEODRIVER");
    // Display servers that start side by side may leave one of them without its display. Another,
    // started a little later, has one.
    for (int tries = 1; !video_; ++tries) {
      screen_.emplace(kScreen);
      setenv("DISPLAY", screen_->name().c_str(), 1);
      try {
        video_.emplace(StartVideo());
      } catch (const std::runtime_error&) {
        if (tries == kVideoTries) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(250 * tries));
      }
    }
    window_.emplace(*video_, FindAssetsFolder() / "art/icons/app.svg");
    canvas_.emplace(window_->renderer(), RealDisplay(), true);
    outside_.emplace(screen_->name(), SDL_RenderGetWindow(window_->renderer()));
  }

  void Resize(Size size) { outside_->Resize(size.width, size.height); }

  // A frame as the frame loop runs it.
  void Show(const DrawList& list) {
    for (SDL_Event event; SDL_PollEvent(&event);) canvas_->Notice(event);
    const bool whole = canvas_->Draw(list, window_->View());
    SDL_RenderFlush(window_->renderer());
    if (whole) window_->Present();
  }

  // Plays on, then holds the last picture still, and gives it.
  DrawList PlayThenHold() {
    for (int frame = 0; frame < kPlayedFrames; ++frame) {
      if (GetParam().drumming) {
        Tap("PlayField");
      } else {
        player().Step();
      }
      Show(player().Draw());
    }
    const DrawList still = player().Draw();
    for (int frame = 0; frame < kStillFrames; ++frame) Show(still);
    return still;
  }

  // Drawn whole, by a renderer of its own, into a picture of the window's size.
  Pixels Redrawn(const DrawList& list, Size size) const {
    SDL_Renderer* sdl = window_->renderer();
    const TextureHandle target(SDL_CreateTexture(
        sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    Pixels pixels(static_cast<std::size_t>(size.width) * size.height * 3);
    SDL_SetRenderTarget(sdl, target.get());
    Renderer(sdl, RealDisplay())
        .Draw(list, Letterbox(size.width, size.height), Renderer::Motion::Still);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), size.width * 3);
    SDL_SetRenderTarget(sdl, nullptr);
    return pixels;
  }

  static int InFever() { return Game().click->_feverType; }

  // Empty when the window shows what a whole redraw gives; else what went wrong.
  std::string Fault(Size size) {
    const DrawList still = PlayThenHold();
    std::string fault;
    const std::vector<std::string> errors = OutsideClient::TakeErrors();
    if (!errors.empty()) {
      fault += " " + std::to_string(errors.size()) + " X errors, the first " + errors.front() + ";";
    }
    const Pixels shown = outside_->Pixels(size.width, size.height);
    if (shown.empty()) return fault + " the window could not be read";
    const double share = ShareThatDiffers(shown, Redrawn(still, size));
    if (share > kMostDiffering) {
      std::vector<char> text(64);
      std::snprintf(text.data(), text.size(), " %.2f %% of the pixels differ", 100 * share);
      fault += text.data();
    }
    return fault;
  }

 private:
  std::optional<VirtualScreen> screen_;
  std::optional<SdlSubsystem> video_;
  std::optional<Window> window_;
  std::optional<WindowCanvas> canvas_;
  std::optional<OutsideClient> outside_;
};

TEST_P(WindowSizesTest, AtEverySizeTheWindowShowsWhatAWholeRedrawGives) {
  if (GetParam().late) {
    for (const StoredEntry& entry : LateGame())
      storage.values[{entry.store, entry.key}] = *entry.value;
  }
  Start();
  Wait(1);
  Press(GetParam().opened);
  for (int taps = 0; GetParam().drumming && InFever() == 0 && taps < 1000; ++taps) Tap("PlayField");
  std::string faults;
  for (const Size size : kSizes) {
    Resize(size);
    const std::string fault = Fault(size);
    if (!fault.empty()) {
      faults +=
          "\n" + std::to_string(size.width) + " x " + std::to_string(size.height) + ":" + fault;
    }
  }
  EXPECT_EQ(faults, "");
  EXPECT_TRUE(!GetParam().drumming || InFever() > 0) << "no fever";
}

INSTANTIATE_TEST_SUITE_P(Situations, WindowSizesTest, testing::ValuesIn(kSituations),
                         [](const auto& situation) { return situation.param.name; });

}  // namespace
}  // namespace drovik
