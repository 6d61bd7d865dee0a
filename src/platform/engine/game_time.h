#pragma once

#include <cstdint>

namespace drovik {

// Time is counted in whole ticks, so that sixty frames of 1/60 s are one second exactly.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 60'000;
Ticks ToTicks(double seconds);

class GameTime final {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  // Motion that only sets a mood moves in steps this often, all of it in the same frames. The
  // slowest, such as breathing, takes every other step. A screen where nothing else moves then
  // changes no more often than this.
  static constexpr int kAmbientStepsPerSecond = 15;

  // The game time that this frame covers, in seconds.
  float delta() const { return static_cast<float>(delta_) / kTicksPerSecond; }
  // The same with the time scale ignored, for things that move while the game is paused.
  float unscaled_delta() const { return static_cast<float>(unscaled_delta_) / kTicksPerSecond; }
  // Whether ambient motion takes a step in this frame, and whether the slowest does.
  bool ambient_step() const { return ambient_step_; }
  bool slow_ambient_step() const { return ambient_step_ && ambient_steps_ % 2 == 0; }
  double since_scene_load() const {
    return static_cast<double>(now_ - scene_loaded_) / kTicksPerSecond;
  }

  // 0 stops all game time.
  float scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }

  // For the engine.
  Ticks now() const { return now_; }
  Ticks delta_ticks() const { return delta_; }
  Ticks real_now() const { return real_now_; }
  std::int64_t frame() const { return frame_; }
  void Advance(double elapsed);
  // Uses up one physics step's worth of time, if that much has gathered.
  bool TakePhysicsStep();
  void MarkSceneLoad();

 private:
  Ticks now_ = 0;
  Ticks real_now_ = 0;
  Ticks delta_ = 0;
  Ticks unscaled_delta_ = 0;
  Ticks scene_loaded_ = 0;
  Ticks physics_debt_ = 0;
  Ticks since_ambient_step_ = 0;
  std::int64_t frame_ = 0;
  std::int64_t ambient_steps_ = 0;
  float scale_ = 1;
  bool ambient_step_ = false;
};

}  // namespace drovik
