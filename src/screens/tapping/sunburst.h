#pragma once

#include "platform/widgets/image.h"

namespace drovik {

// Slowly turning rays, for behind whatever is being celebrated.
Image& AddSunburst(Object& parent, Vec2 middle, float diameter, Color color);

}  // namespace drovik
