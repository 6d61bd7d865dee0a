/*
 * Turns taps into bricks, and keeps the ordinary click collider off while this component is
 * enabled. Finger taps and the automatic tap both end in Tap, which credits the bricks first and
 * draws effects only while the house is shown.
 */
#include "remodel/house.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "remodel/brick_effects.h"
#include "remodel/clicker_game.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kMostFingers = 6;

}  // namespace

void House::OnEnable() {
  Game().click->ColliderOff();
}

void House::OnDisable() {
  Game().click->ColliderOn();
}

void House::OnFrame() {
  if (!Game().d_Remodeling._isRemodeling) return;
  for (const Touch& touch : NewTouches()) {
    // Indices 0 to 5 pass, so six fingers landing in one frame earn six taps.
    if (touch.index < kMostFingers && touch.Hits(kTapTag)) ClickEvent(touch.position);
  }
}

void House::ClickEvent(Vec2 pos) {
  Tap(pos);
  if (!IsShown()) return;
  tween::Stop(*house);
  // A punch stopped halfway leaves the picture at an odd scale, so it is reset before the next
  // punch starts from there.
  house->scale = {1, 1};
  tween::PunchScale(*house, {0.05f, 0.05f}, 0.3f);
}

void House::ClickEvent() {
  Tap(drovikAnimator->object().WorldPosition());
}

void House::Tap(Vec2 pos) {
  DataRemodeling& data = Game().d_Remodeling;
  data._brick += data.GetBrickPerClick();
  if (!IsShown()) return;
  clickerGame->effects->SpawnBrick(pos);
  clickerGame->effects->SpawnText(pos, data.GetBrickPerClick());
  drovikAnimator->SetTrigger("Click");
  clickerGame->UpdateCountText();
  PlayEffect("Pop");
}

}  // namespace drovik
