/*
 * Walks the goose out and back with a routine that moves her every frame, while contacts with the
 * two tagged areas decide when she stops. Standing only sets the speed to 0, so the routine keeps
 * running and Walk sets her going again.
 */
#include "events/goose/goose.h"

#include "core/sound_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/collider.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

constexpr float kWalkSpeed = 0.2f;
constexpr float kLaySeconds = 1;
constexpr float kTurnSeconds = 2;
constexpr float kSitSeconds = 0.5f;

}  // namespace

void Goose::OnEnable() {
  mana->Hide();
  isTurn = false;
  // Not normalised: at 0.2 of this vector per second the whole way takes five seconds, however
  // long it is.
  dir = movePoint->position - object().position;
  Walk(1);
  StartRoutine(MoveProcess());
}

Routine Goose::MoveProcess() {
  for (;;) {
    object().position = object().position + dir * (vectorDir * moveSpeed * Time().delta());
    co_await NextFrame();
  }
}

// She is drawn facing the way home.
void Goose::Walk(float direction) {
  animator->Play("Walk");
  vectorDir = direction;
  moveSpeed = kWalkSpeed;
  object().scale = {-direction, 1};
}

void Goose::Stand() {
  animator->Play("Idle");
  moveSpeed = 0;
}

void Goose::OnContact(Collider& other) {
  // With isTurn set, a second contact here lays no other egg, and the nest counts only on the way
  // back.
  if (!isTurn && other.HasTag(kTurnTag)) {
    isTurn = true;
    Stand();
    CallAfter(kLaySeconds, [this] { SpawnEgg(); });
    CallAfter(kTurnSeconds, [this] { Turn(); });
  } else if (isTurn && other.HasTag(kNestTag)) {
    Stand();
    CallAfter(kSitSeconds, [this] { GooseChange(); });
  }
}

void Goose::SpawnEgg() {
  PlayEffect("Honk");
  mana->Show();
}

void Goose::GooseChange() {
  sitGoose->Show();
  Hide();
}

}  // namespace drovik
