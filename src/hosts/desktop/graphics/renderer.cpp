#include "hosts/desktop/graphics/renderer.h"

#include <algorithm>

#include "hosts/desktop/graphics/glyph_run.h"
#include "hosts/desktop/graphics/round_rect.h"

namespace drovik {
namespace {

using Kind = DrawCommand::Kind;

constexpr SDL_Color kSurround{0x1d, 0x16, 0x26, 255};

// No power of two: for those a software driver compiles shaders of their own, which delays the
// launch.
int AtlasSide(float canvas_scale) {
  return canvas_scale > 1.3f ? 2040 : 1020;
}

// Room for about five canvases of sprites, within fixed limits.
std::size_t SpriteBudget(float canvas_scale) {
  const float megabytes = std::clamp(12 * canvas_scale * canvas_scale, 12.f, 32.f);
  return static_cast<std::size_t>(megabytes) << 20;
}

SDL_Rect WholePixels(const Rect& box) {
  const Vec2 from = NearestPixel({box.left(), box.bottom()});
  const Vec2 size = NearestPixel({box.right(), box.top()}) - from;
  return {static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(size.x),
          static_cast<int>(size.y)};
}

bool CanBeSeen(const DrawCommand& command) {
  const Affine& map = command.transform;
  if (command.clip.empty() || !std::isnormal(map.a * map.d - map.b * map.c)) return false;
  if (command.kind == Kind::Glyphs) return !command.glyphs.empty();
  return command.color.a > 0 && !command.rect.empty() &&
         map.Bounds(command.rect).Overlaps(command.clip);
}

}  // namespace

void Renderer::Draw(const DrawList& list, const Affine& view, Motion motion) {
  if (!atlas_ || atlas_->largest_side() != AtlasSide(view.a)) {
    atlas_.emplace(sdl_, display_.fonts(), AtlasSide(view.a));
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
  SDL_RenderClear(sdl_);
  for (const DrawCommand& command : list) {
    if (CanBeSeen(command)) Paint(command, view, motion);
  }
  batch_.Flush();
  sprites_.EndFrame(SpriteBudget(view.a));
  stillness_.EndFrame();
}

void Renderer::Paint(const DrawCommand& command, const Affine& view, Motion motion) {
  const SDL_Rect clip = WholePixels(view.Bounds(command.clip));
  if (SDL_RectEmpty(&clip)) return;
  batch_.SetClip(clip);
  const Placement placement = Place(command, view, motion);
  switch (command.kind) {
    case Kind::RoundRect:
      PaintRoundRect(batch_, command, placement);
      break;
    case Kind::Sprite:
      sprites_.Paint(batch_, command, placement);
      break;
    case Kind::Glyphs:
      PaintGlyphs(batch_, *atlas_, command, placement, view.a);
      break;
  }
}

Placement Renderer::Place(const DrawCommand& command, const Affine& view, Motion motion) {
  Placement placement{view * command.transform, true, true};
  if (motion == Motion::Still || command.kind == Kind::RoundRect) return placement;
  const Affine& map = placement.to_pixels;
  const Rect& rect = command.rect;
  placement.steady_size = stillness_.Note({map.a, map.b, map.c, map.d, rect.width, rect.height});
  placement.resting =
      stillness_.Note({map.tx, map.ty, rect.x, rect.y, map.a, map.d}) && placement.steady_size;
  return placement;
}

}  // namespace drovik
