#pragma once

#include <vector>

#include "platform/ports/draw_list.h"

namespace drovik {

// Replaces `frame` with what can be seen of `list`, as the numbers that page/painter/frame.js
// reads. Each command is one record:
//
//   length, key (2), kind, transform (6), clip (4), colour (2), and then for a
//   round rectangle:  rect (4), radius
//   sprite:           rect (4), sprite, source (4)
//   run of glyphs:    key (2), outline width, outline colour (2), and for each glyph
//                     code, pen (2), size, colour (2), typeface
//
// A key is a 48-bit hash of the rest of the record, so the painter knows what it has drawn before.
// A rectangle is left, bottom, right, top. A colour is 0xrrggbb and an opacity.
void EncodeFrame(const DrawList& list, std::vector<float>& frame);

}  // namespace drovik
