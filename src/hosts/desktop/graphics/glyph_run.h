#pragma once

#include "hosts/desktop/graphics/batch.h"
#include "hosts/desktop/graphics/glyph_atlas.h"
#include "hosts/desktop/graphics/placement.h"
#include "platform/ports/draw_list.h"

namespace drovik {

// Adds a text: all of its outlines, then all of its fills. `canvas_scale` is the window's pixels
// per canvas unit.
void PaintGlyphs(Batch& batch, GlyphAtlas& atlas, const DrawCommand& command,
                 const Placement& placement, float canvas_scale);

}  // namespace drovik
