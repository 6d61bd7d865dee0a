#include "events/goose/goose_egg.h"

#include "events/goose/golden_goose.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

// How much larger than the egg each glow is.
constexpr float kWhiteMargin = 110;
constexpr float kYellowMargin = 80;

}  // namespace

void GooseEgg::AnimEventPlay() {
  goldenGoose->AnimEventAddSuper();
}

void GooseEgg::SetShine(bool on) {
  shineWhite->SetShown(on);
  shineYellow->SetShown(on);
}

// Late, so that the glows follow the pose of this frame.
void GooseEgg::OnLateFrame() {
  Follow(*shineWhite, -mSpeed, kWhiteMargin);
  Follow(*shineYellow, 2 * mSpeed, kYellowMargin);
}

void GooseEgg::Follow(Object& glow, float speed, float margin) const {
  if (!glow.IsShown()) return;
  glow.position = object().position;
  glow.rotation += speed * Time().delta();
  glow.size = object().size + Vec2{margin, margin};
}

void GooseEgg::OnDisable() {
  object().size = kRest.size();
  object().position = kRest.middle();
  if (shineWhite && shineYellow) SetShine(false);  // they may have gone with the scene
}

}  // namespace drovik
