#pragma once

#include <optional>
#include <string_view>

#include "platform/ports/draw_list.h"

namespace drovik {

struct SpriteInfo {
  SpriteId id = 0;
  Vec2 size;  // natural size, in canvas units
};

// What the widgets must know of pictures and type to lay out a draw list, which the host then
// draws.
class Display {
 public:
  virtual ~Display() = default;

  // `name` is a path under the art folder, without its ending. Empty when there is no such picture.
  virtual std::optional<SpriteInfo> FindSprite(std::string_view name) = 0;

  // Chooses the fallback face, since languages draw some characters differently.
  virtual void SetLanguage(std::string_view code) = 0;
  // How far the glyph moves the pen, in ems. Empty when no font has it.
  virtual std::optional<float> GlyphAdvance(char32_t code) = 0;
};

}  // namespace drovik
