#pragma once

#include <chrono>
#include <cstdint>

#include "hosts/common/frame_pacer.h"
#include "hosts/desktop/audio/mixer_audio.h"
#include "hosts/desktop/graphics/window_canvas.h"
#include "hosts/desktop/window.h"
#include "platform/engine/engine.h"

namespace drovik {

// Runs the engine in a window at the rate it asks for, or the pacer's slower one while only
// ambient motion moves, and sleeps in between. A frame that changes nothing on the screen shows
// nothing. While the window is minimised the game is in the background, and no frames run.
class FrameLoop final {
 public:
  using Clock = std::chrono::steady_clock;

  struct Timing {
    std::int64_t frames = 0;
    Clock::time_point first_shown;
    // Over all frames but the first.
    Clock::duration updating{};
    Clock::duration drawing{};
  };

  FrameLoop(Engine& engine, Window& window, DesktopDisplay& display, MixerAudio& audio)
      : engine_(engine),
        window_(window),
        audio_(audio),
        canvas_(window.renderer(), display, IsOnScreen()) {}

  // Returns once the game has quit: by itself, by the window being closed, by SIGINT or SIGTERM, or
  // after `most_frames`.
  Timing Run(std::int64_t most_frames);

 private:
  void Handle(const SDL_Event& event);
  void SetInBackground(bool in_background);
  void RunFrame();
  void SleepUntilNextFrame();

  Engine& engine_;
  Window& window_;
  MixerAudio& audio_;
  WindowCanvas canvas_;
  DrawList list_;
  FramePacer pacer_;
  int rate_ = 0;
  Timing timing_;
  Clock::time_point last_frame_ = Clock::now();
  Clock::time_point next_frame_ = last_frame_;
  bool in_background_ = false;
};

}  // namespace drovik
