/*
 * Adjusts a scene's layout by fixed amounts and keeps the device awake from the start. The two
 * layout methods work relative to the current sizes and positions, so each call shifts the parts
 * again and they are meant to run once per layout.
 */
#include "core/ui/screen_controller.h"

#include "platform/engine/services.h"
#include "platform/ports/device.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr Vec2 kShrinkage{15, 15};
constexpr float kSmallFontSize = 13;
constexpr float kFeverDrop = 85;

void Shrink(Object& object) {
  object.size = object.size - kShrinkage;
}

void ShrinkFirstText(Object& object) {
  const std::vector<Text*> texts = object.GetAll<Text>();
  if (!texts.empty()) texts.front()->SetFontSize(kSmallFontSize);
}

}  // namespace

void ScreenController::OnStart() {
  Host().device.KeepScreenAwake();
}

void ScreenController::SetNotchDesign() {
  // With the default offset of 25, a height of 800 becomes 775.
  if (height) height->size.y -= sizeOffset;
  for (const Ref<Object>& part : pos_Ys) part->position.y -= sizeOffset;
}

void ScreenController::ObjectSizeDelta() {
  // Entries in the lists must be set; the single parts below are optional.
  for (const Ref<Object>& part : sizeObjs) {
    Shrink(*part);
    ShrinkFirstText(*part);
    part->position.y -= sizeOffset;
  }
  if (richObj) Shrink(*richObj);
  if (drovikSize) {
    drovikSize->Visit(Shrink);
    ShrinkFirstText(*drovikSize);
    drovikSize->position.y -= sizeOffset;
  }
  if (destPos) destPos->position.y -= sizeOffset;
  if (fever) fever->position.y -= kFeverDrop;
}

}  // namespace drovik
