#include "platform/engine/tween.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/graphic.h"

namespace drovik {

Tween& Tween::Delay(float seconds) {
  elapsed_ = -ToTicks(seconds);
  return *this;
}

Tween& Tween::Shape(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> completion) {
  completion_ = std::move(completion);
  return *this;
}

Tween& Tweens::Add(const Entity& target, float seconds, std::function<Tween::Apply()> begin) {
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.target_ = target;
  tween.length_ = ToTicks(seconds);
  tween.begin_ = std::move(begin);
  return tween;
}

void Tweens::Stop(const Entity& target) {
  for (const auto& tween : tweens_) {
    if (tween->target_.get() == &target) tween->target_ = nullptr;
  }
}

void Tweens::Advance(Ticks delta) {
  // Completions may add tweens, which lengthens the list; those begin in the next frame.
  for (std::size_t i = 0, count = delta > 0 ? tweens_.size() : 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.target_) continue;
    tween.elapsed_ += delta;
    if (tween.elapsed_ <= 0) continue;
    if (!tween.apply_) tween.apply_ = tween.begin_();
    if (tween.elapsed_ < tween.length_) {
      const float share = static_cast<float>(tween.elapsed_) / static_cast<float>(tween.length_);
      tween.apply_(Eased(tween.ease_, share));
      continue;
    }
    tween.apply_(1);
    tween.target_ = nullptr;
    if (tween.completion_) tween.completion_();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
}

namespace tween {
namespace {

Tween& Add(const Entity& target, float seconds, std::function<Tween::Apply()> begin) {
  return Engine::Current().tweens().Add(target, seconds, std::move(begin));
}

// Takes a field of `target` to `to`.
template <typename Value>
Tween& Field(const Entity& target, Value& field, Value to, float seconds) {
  return Add(target, seconds, [&field, to] {
    return [&field, to, from = field](float t) { field = t == 1 ? to : Lerp(from, to, t); };
  });
}

}  // namespace

Tween& Move(Object& object, Vec2 world, float seconds) {
  return Jump(object, world, 0, 1, seconds).Shape(Ease::Out);
}

Tween& LocalMove(Object& object, Vec2 local, float seconds) {
  return Field(object, object.position, local, seconds);
}

Tween& Jump(Object& object, Vec2 world, float height, int jumps, float seconds) {
  const auto begin = [&object, world, height, jumps] {
    return [&object, world, height, jumps, from = object.WorldPosition()](float t) {
      const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
      object.SetWorldPosition(Lerp(from, world, t) + Vec2{0, 4 * height * arc * (1 - arc)});
    };
  };
  return Add(object, seconds, begin).Shape(Ease::Linear);
}

Tween& Scale(Object& object, Vec2 scale, float seconds) {
  return Field(object, object.scale, scale, seconds);
}

Tween& PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * seconds));
  const auto begin = [&object, punch, swings, elasticity] {
    return [&object, punch, swings, elasticity, rest = object.scale](float t) {
      const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
      object.scale = rest + punch * (swing < 0 ? swing * elasticity : swing);
    };
  };
  return Add(object, seconds, begin).Shape(Ease::Linear);
}

Tween& Fade(Graphic& graphic, float alpha, float seconds) {
  return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween& Fade(Object& object, float alpha, float seconds) {
  return Field(object, object.alpha, alpha, seconds);
}

Tween& Fade(AudioSource& source, float volume, float seconds) {
  return Add(source, seconds, [&source, volume] {
    return [&source, volume, from = source.volume()](float t) {
      source.SetVolume(Lerp(from, volume, t));
    };
  });
}

Tween& Run(const Entity& target, float seconds, Tween::Apply apply) {
  return Add(target, seconds, [apply = std::move(apply)] { return apply; });
}

void Stop(const Entity& target) {
  Engine::Current().tweens().Stop(target);
}

}  // namespace tween
}  // namespace drovik
