#pragma once

#include <string>
#include <string_view>

#include "platform/engine/animator.h"
#include "platform/widgets/image.h"

// People. They all share one body, so any face fits any of them (see docs/art.md).
namespace drovik::kit {

// It only refers to parts of the scene, so animations may keep a copy.
struct Figure {
  Object& object;  // stands where the feet are; move, scale and mirror this
  Object& pose;    // for animations to squash and lean, also about the feet
  Image& body;
  Image& face;

  void SetExpression(std::string_view expression) const;
};

// At scale 1 a figure is some 270 units tall. `body` is a sprite name, such as "figures/worker3".
Figure AddFigure(Object& parent, std::string name, Vec2 feet, float scale, Sprite body,
                 std::string_view expression = "smile");
// A whole figure, as large as fits the place.
Figure AddPortrait(Object& parent, const Rect& place, Sprite body,
                   std::string_view expression = "smile");
// The head and shoulders of a figure, cut off at the edge of `frame`.
void AddBust(Object& frame, Sprite body, std::string_view expression);

// The pose of breathing, at a progress from 0 to 1 of one breath.
void Breathe(const Figure& figure, float progress);
// A looping state in which the figure breathes and blinks, in the slow steps of ambient motion.
// With `two_frames` it also alternates between its present body and that body's second frame.
// Neighbours should differ in `seconds`.
Animator::State IdleState(const Figure& figure, float seconds, bool two_frames);
// Gives the figure an animator that begins in its IdleState, named "Idle".
Animator& AddIdle(const Figure& figure, float seconds = 3.6f, bool two_frames = true);

}  // namespace drovik::kit
