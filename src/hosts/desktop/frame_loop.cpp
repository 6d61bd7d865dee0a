#include "hosts/desktop/frame_loop.h"

#include <malloc.h>

#include <algorithm>
#include <thread>

#include "hosts/desktop/window_input.h"

namespace drovik {
namespace {

// SDL only turns a signal into an event when it wakes.
constexpr int kBackgroundNapMilliseconds = 250;
constexpr int kUsualFrameRate = 60;
constexpr int kFramesBetweenTrims = 120;

// The keyboard, the mouse and fingers.
bool IsPlayerInput(Uint32 type) {
  return (type >= SDL_KEYDOWN && type < SDL_JOYAXISMOTION) ||
         (type >= SDL_FINGERDOWN && type <= SDL_FINGERMOTION);
}

}  // namespace

FrameLoop::Timing FrameLoop::Run(std::int64_t most_frames) {
  while (timing_.frames < most_frames && !engine_.quit_requested()) {
    if (in_background_) {
      SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
    } else {
      RunFrame();
      SleepUntilNextFrame();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  }
  engine_.Quit();
  return timing_;
}

void FrameLoop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    engine_.RequestQuit();
  } else if (event.type == kKeepAwakeEvent) {
    SDL_DisableScreenSaver();
  } else if (event.type == SDL_WINDOWEVENT) {
    // A new size is painted whole, at once, and a hand dragging the corner sends many.
    pacer_.Touched();
    canvas_.Notice(event);
    const auto change = event.window.event;
    if (change == SDL_WINDOWEVENT_MINIMIZED) SetInBackground(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
        change == SDL_WINDOWEVENT_FOCUS_GAINED) {
      SetInBackground(false);
    }
  } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    canvas_.Notice(event);
  } else if (!in_background_) {
    if (IsPlayerInput(event.type)) {
      canvas_.Touched();
      pacer_.Touched();
    }
    ForwardInput(event, window_, engine_.input());
  }
}

void FrameLoop::SetInBackground(bool in_background) {
  if (in_background == in_background_) return;
  in_background_ = in_background;
  audio_.SetInBackground(in_background);
  if (in_background) engine_.GoToBackground();
}

void FrameLoop::RunFrame() {
  const Clock::time_point start = Clock::now();
  engine_.Frame(std::chrono::duration<double>(start - last_frame_).count());
  last_frame_ = start;
  const Clock::time_point updated = Clock::now();

  engine_.Draw(list_);
  const bool changed = canvas_.Draw(list_, window_.View());
  SDL_RenderFlush(window_.renderer());
  const Clock::time_point drawn = Clock::now();
  if (changed) window_.Present();
  rate_ = pacer_.Rate(engine_.time(), changed, engine_.target_frame_rate());

  if (timing_.frames++ == 0) {
    timing_.first_shown = Clock::now();
  } else {
    timing_.updating += updated - start;
    timing_.drawing += drawn - updated;
  }
  audio_.Update();
  // A crowded screen leaves holes in the heap, which would stay resident for the rest of the day.
  if (timing_.frames % kFramesBetweenTrims == 0) malloc_trim(0);
}

void FrameLoop::SleepUntilNextFrame() {
  const Clock::duration period =
      Clock::duration(std::chrono::seconds(1)) / (rate_ > 0 ? rate_ : kUsualFrameRate);
  // A late frame is not made up for with a burst of quick ones.
  next_frame_ = std::max(next_frame_ + period, Clock::now());
  // Frames are slow while only ambient motion moves, but a touch or a new size does not wait.
  const bool slowed = rate_ < engine_.target_frame_rate();
  for (SDL_Event event; slowed;) {
    const auto left = std::chrono::floor<std::chrono::milliseconds>(next_frame_ - Clock::now());
    if (left.count() <= 0 || !SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) break;
    Handle(event);
    if (IsPlayerInput(event.type) || event.type == SDL_WINDOWEVENT) {
      next_frame_ = Clock::now();
      return;
    }
  }
  std::this_thread::sleep_until(next_frame_);
}

}  // namespace drovik
