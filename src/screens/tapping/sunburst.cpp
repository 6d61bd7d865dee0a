/*
 * Puts a spinning ray image under a given parent, animated by its own looping Animator.
 */
#include "screens/tapping/sunburst.h"

#include "platform/engine/animator.h"
#include "screens/kit/basics.h"

namespace drovik {

Image& AddSunburst(Object& parent, Vec2 middle, float diameter, Color color) {
  Image& rays =
      kit::AddSprite(parent, "Sunburst", {middle.x, middle.y, diameter, diameter}, "tapping/rays");
  rays.color = color;
  // Ends at -360 degrees, which looks the same as 0, so the loop has no visible seam.
  const auto turn = [&object = rays.object()](float t) { object.rotation = -360 * t; };
  rays.object().Add<Animator>().AddState(
      {.name = "Turn", .seconds = 14, .loop = true, .pose = turn});
  return rays;
}

}  // namespace drovik
