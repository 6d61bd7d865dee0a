#pragma once

#include "hosts/desktop/graphics/batch.h"
#include "hosts/desktop/graphics/placement.h"
#include "platform/ports/draw_list.h"

namespace drovik {

// Adds a solid shape whose rim fades out over one pixel, which smooths it at any angle and scale.
void PaintRoundRect(Batch& batch, const DrawCommand& command, const Placement& placement);

}  // namespace drovik
