/*
 * Shows short-lived bricks and numbers by reusing objects from two rings. A spawn takes the next
 * object, places it, and starts a tween that hides it at the end. As that object may still be
 * moving from its last use, its old tween is stopped before the new one begins.
 */
#include "remodel/brick_effects.h"

#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr float kJumpHeight = 100;
// Where a tap's brick lands, from the middle of the effects' object.
constexpr int kLandingSpread = 100;
constexpr float kLandingY = -120;
constexpr Vec2 kTextOffset{10, 20};

void Restart(Object& object, Vec2 pos) {
  object.SetWorldPosition(pos);
  // Hiding first makes Show a real change even for an object that is still visible.
  object.Hide();
  object.Show();
}

void Fly(Object& brick, Vec2 to, float height, float seconds) {
  tween::Jump(brick, to, height, 1, seconds).OnComplete([&brick] { brick.Hide(); });
}

}  // namespace

void BrickEffects::OnCreate() {
  pool_brick.Fill(object(), "Brick", MAX, brick_);
  // Made last, so that no brick covers a number.
  pool_txt.Fill(object(), "Gain", MAX, text_);
}

Object& BrickEffects::NextBrick(Vec2 pos, float scale) {
  Object& brick = pool_brick.Next();
  // Otherwise the earlier jump would go on moving this brick and hide it in the middle of its new
  // flight.
  tween::Stop(brick);
  brick.scale = {scale, scale};
  Restart(brick, pos);
  return brick;
}

void BrickEffects::SpawnBrick(Vec2 pos) {
  if (!IsShown()) return;
  const Vec2 landing{static_cast<float>(Random().Range(-kLandingSpread, kLandingSpread)),
                     kLandingY};
  Object& brick = NextBrick(pos, Random().Range(0.5f, 1.0f));
  Fly(brick, object().WorldTransform().Apply(landing), kJumpHeight, 0.5f);
}

void BrickEffects::SpawnBrickFromWorker(Vec2 pos, int direction) {
  if (!IsShown()) return;
  const auto heft = static_cast<float>(Random().Range(0, 20));
  // A heavier brick is larger and flies farther and higher: a heft of 10 with direction 1 gives a
  // toss of -40, a scale of 0.45 and a height of 110.
  const Vec2 toss{(-30 - heft) * static_cast<float>(direction), -70};
  Fly(NextBrick(pos, 0.35f + 0.01f * heft), pos + toss, kJumpHeight + heft, 0.3f);
}

void BrickEffects::SpawnText(Vec2 pos, double count) {
  if (!IsShown()) return;
  Text& text = *pool_txt.Next().Get<Text>();
  Restart(text.object(), pos + kTextOffset);
  text.SetText("+" + ToText(count));
  // The old fade must end before alpha is reset, or it would go on dimming the new number.
  tween::Stop(text.object());
  text.object().alpha = 1;
  tween::Fade(text.object(), 0, 0.1f).Delay(0.2f).OnComplete([&text] { text.Hide(); });
}

}  // namespace drovik
