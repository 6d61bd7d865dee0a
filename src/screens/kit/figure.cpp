/*
 * Assembles a person from a body sprite and a face sprite, and supplies the idle animation.
 * AddFigure does the assembly, while AddPortrait and AddBust only work out a scale and a place for
 * the feet. The outer object holds place and scale, and animations write to the inner pose, so
 * neither disturbs the other.
 */
#include "screens/kit/figure.h"

#include <algorithm>

#include "screens/kit/basics.h"
#include "screens/kit/motion.h"

namespace drovik::kit {
namespace {

// From the feet.
constexpr Rect kBody{0, 133, 280, 310};
constexpr Rect kFace{0, 186, 100, 100};

// The eyes are shut for the last 4% of a loop, about 0.14 seconds of 3.6.
constexpr float kBlinkFrom = 0.96f;

Sprite FaceOf(std::string_view expression) {
  return Sprite("faces/").append(expression);
}

}  // namespace

void Figure::SetExpression(std::string_view expression) const {
  // On a figure that is idling this lasts only until the next idle pose, which puts back the face
  // it was built with.
  face.SetSprite(FaceOf(expression));
}

Figure AddFigure(Object& parent, std::string name, Vec2 feet, float scale, Sprite body,
                 std::string_view expression) {
  Object& object = parent.AddChild(std::move(name), {feet.x, feet.y, 0, 0});
  object.scale = {scale, scale};
  Object& pose = object.AddChild("Pose");
  return {object, pose, AddSprite(pose, "Body", kBody, std::move(body)),
          AddSprite(pose, "Face", kFace, FaceOf(expression))};
}

Figure AddPortrait(Object& parent, const Rect& place, Sprite body, std::string_view expression) {
  // The tighter side decides. A place of {0, 3, 108, 112} gives min(0.386, 0.361), and the feet
  // land at y = 3 - 133 * 0.361, about -45.
  const float scale = std::min(place.width / kBody.width, place.height / kBody.height);
  return AddFigure(parent, "Portrait", place.middle() - kBody.middle() * scale, scale,
                   std::move(body), expression);
}

void AddBust(Object& frame, Sprite body, std::string_view expression) {
  // In a figure's own units, from its feet.
  constexpr float kSeen = 170;
  constexpr float kMiddle = 196;
  Object& window = frame.AddChild("Bust", frame.box().Inset(frame.size.x * 0.06f));
  window.clips = true;
  const float scale = window.size.y / kSeen;
  AddFigure(window, "Figure", {0, -kMiddle * scale}, scale, std::move(body), expression);
}

void Breathe(const Figure& figure, float progress) {
  const float swell = Wave(progress);
  figure.pose.scale = {1 - 0.008f * swell, 1 + 0.016f * swell};
  // Clears a lean left behind by another state.
  figure.pose.rotation = 0;
}

Animator::State IdleState(const Figure& figure, float seconds, bool two_frames) {
  // Body and face are read once, here, so they must already be the ones to idle with.
  const Sprite first = figure.body.sprite();
  const auto pose = [figure, two_frames, first, second = first + "_b", open = figure.face.sprite(),
                     shut = FaceOf("blink")](float progress) {
    // Two breaths to a loop, but one blink.
    Breathe(figure, 2 * progress);
    figure.face.SetSprite(progress < kBlinkFrom ? open : shut);
    if (two_frames) figure.body.SetSprite(static_cast<int>(progress * 6) % 2 ? second : first);
  };
  return {.name = "Idle",
          .seconds = seconds,
          .loop = true,
          .pace = Animator::Pace::SlowAmbient,
          .pose = pose};
}

Animator& AddIdle(const Figure& figure, float seconds, bool two_frames) {
  Animator& animator = figure.object.Add<Animator>();
  animator.AddState(IdleState(figure, seconds, two_frames));
  return animator;
}

}  // namespace drovik::kit
