#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/curve.h"
#include "platform/engine/game_time.h"
#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

namespace drovik {

class AudioSource;
class Graphic;
class Object;

// Changes something over a stretch of game time, from whatever it is when the delay has passed. It
// goes on while its target is hidden and ends, without completing, when the target is destroyed.
class Tween final {
 public:
  using Apply = std::function<void(float progress)>;

  // Chain these onto the call that makes the tween; do not keep the reference.
  Tween& Delay(float seconds);
  Tween& Shape(Ease ease);  // the default is Ease::Out
  Tween& OnComplete(std::function<void()> completion);

 private:
  friend class Tweens;

  Ref<const Entity> target_;
  std::function<Apply()> begin_;
  Apply apply_;
  std::function<void()> completion_;
  Ticks elapsed_ = 0;  // negative during the delay
  Ticks length_ = 0;
  Ease ease_ = Ease::Out;
};

// The running tweens.
class Tweens final {
 public:
  // `begin` runs when the delay has passed, and returns what applies the progress.
  Tween& Add(const Entity& target, float seconds, std::function<Tween::Apply()> begin);
  void Stop(const Entity& target);
  void Advance(Ticks delta);
  void Clear() { tweens_.clear(); }

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
};

namespace tween {

Tween& Move(Object& object, Vec2 world, float seconds);
Tween& LocalMove(Object& object, Vec2 local, float seconds);
// Moves to `world` in `jumps` arcs of that height.
Tween& Jump(Object& object, Vec2 world, float height, int jumps, float seconds);
Tween& Scale(Object& object, Vec2 scale, float seconds);
// Swings the scale by `punch` and back, `vibrato` times a second, dying away. `elasticity`, from 0
// to 1, is how far it swings to the other side.
Tween& PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10,
                  float elasticity = 1);
Tween& Fade(Graphic& graphic, float alpha, float seconds);
Tween& Fade(Object& object, float alpha, float seconds);
Tween& Fade(AudioSource& source, float volume, float seconds);
// Anything else: `apply` gets the eased progress.
Tween& Run(const Entity& target, float seconds, Tween::Apply apply);

// Ends the tweens of exactly this object or component where they stand, without completing them.
void Stop(const Entity& target);

}  // namespace tween
}  // namespace drovik
