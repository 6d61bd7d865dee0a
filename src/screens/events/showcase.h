#pragma once

#include "platform/widgets/image.h"

// Pieces that the events' popups share.
namespace drovik {

// A framed ground with turning rays, on which a prize or a visitor is shown off.
Object& AddShowcase(Object& parent, const Rect& place, Color ground);
// A sprite that floats gently. `phase`, from 0 to 1, keeps neighbours out of step.
Image& AddFloating(Object& parent, const Rect& place, Sprite sprite, float phase = 0);
// A notice that springs up over everything and stops no touches. It begins hidden.
Object& AddToast(Object& parent, std::string name, const Rect& place, Color ground);

}  // namespace drovik
