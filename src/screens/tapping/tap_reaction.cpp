/*
 * Plays a short bounce on the figure that is visible at the moment of a tap. React restarts the
 * clock, and OnLateFrame then overrides pose, face and body until the time is up.
 */
#include "screens/tapping/tap_reaction.h"

#include <algorithm>
#include <array>

#include "platform/engine/services.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "screens/kit/motion.h"

namespace drovik {
namespace {

constexpr float kBounceSeconds = 0.26f;
constexpr float kDelightSeconds = 0.45f;
constexpr std::array kFaces{"faces/laugh", "faces/laugh", "faces/love", "faces/love", "faces/cool"};

}  // namespace

void TapReaction::React(int excitement) {
  FindFigure();
  since_tap_ = 0;
  excitement_ = excitement;
  can_raised_ = !can_raised_;
}

void TapReaction::FindFigure() {
  object().Visit([this](Object& part) {
    if (part.name() != "Pose" || !part.IsShown()) return;
    pose_ = part;
    body_ = part.Find("Body")->Get<Image>();
    face_ = part.Find("Face")->Get<Image>();
  });
}

void TapReaction::OnLateFrame() {
  if (!pose_ || since_tap_ > kDelightSeconds) return;
  const float t = std::min(since_tap_ / kBounceSeconds, 1.0f);
  // Fades to 0 by 0.26 seconds, leaving the pose upright and unscaled. At excitement 2 it starts
  // at 1.4, a tilt of 2.24 degrees.
  const float strength = (1 + 0.2f * static_cast<float>(excitement_)) * (1 - t);
  const float squash = 0.06f * strength * kit::Wave(t + 0.25f);
  pose_->scale = {1 + squash, 1 - squash};
  pose_->rotation = (can_raised_ ? 1.6f : -1.6f) * strength;
  face_->SetSprite(kFaces[excitement_]);
  // Stripping the suffix first keeps it from piling up over the frames.
  body_->SetSprite(Replace(body_->sprite(), "_b", "") + (can_raised_ ? "_b" : ""));
  since_tap_ += Time().delta();
}

}  // namespace drovik
