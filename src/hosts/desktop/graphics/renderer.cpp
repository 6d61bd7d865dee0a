#include "hosts/desktop/graphics/renderer.h"

#include <algorithm>

#include "hosts/desktop/graphics/digest.h"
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

// The same thing in another place or size has the same one.
std::uint64_t IdentityOf(const DrawCommand& command) {
  std::uint64_t identity = Mixed(Mixed(0, static_cast<int>(command.kind)), command.sprite);
  for (const float number : {command.color.r, command.color.g, command.color.b, command.color.a,
                             command.rect.width, command.rect.height, command.radius}) {
    identity = Mixed(identity, number);
  }
  for (const PlacedGlyph& glyph : command.glyphs) {
    identity = Mixed(Mixed(Mixed(identity, glyph.code), glyph.color.a), glyph.size);
  }
  return identity;
}

// Whatever is being drawn on: the window, or a texture.
SDL_Rect WholeTarget(SDL_Renderer* sdl) {
  SDL_Rect whole{};
  if (SDL_Texture* texture = SDL_GetRenderTarget(sdl)) {
    SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
  } else {
    SDL_GetRendererOutputSize(sdl, &whole.w, &whole.h);
  }
  return whole;
}

}  // namespace

void Renderer::Draw(const DrawList& list, const Affine& view, Motion motion) {
  damage_.Forget();
  DrawOver(list, view, motion, false);
}

const std::vector<SDL_Rect>& Renderer::DrawChanges(const DrawList& list, const Affine& view,
                                                   bool hold_drift) {
  return DrawOver(list, view, Motion::Animated, hold_drift);
}

const std::vector<SDL_Rect>& Renderer::DrawOver(const DrawList& list, const Affine& view,
                                                Motion motion, bool hold_drift) {
  static const std::vector<SDL_Rect> nowhere;
  Prepare(list, view, motion);
  const bool held = hold_drift && damage_.OnlyDrifted(footprints_);
  const SDL_Rect whole = WholeTarget(sdl_);
  const std::vector<SDL_Rect>& areas =
      held ? nowhere : damage_.Update(std::move(footprints_), whole);
  for (const SDL_Rect& area : areas) {
    // Clearing is much quicker than covering, but cannot keep to a clip.
    if (SDL_RectEquals(&area, &whole)) {
      SDL_SetRenderDrawColor(sdl_, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
      SDL_RenderClear(sdl_);
    } else {
      Cover(area);
    }
    Repaint(area);
  }
  batch_.Flush();
  sprites_.EndFrame(SpriteBudget(view.a));
  stillness_.EndFrame();
  return areas;
}

// Places every command, once a frame so that stillness can tell what rests, and finds out what
// each would draw.
void Renderer::Prepare(const DrawList& list, const Affine& view, Motion motion) {
  if (!atlas_ || atlas_->largest_side() != AtlasSide(view.a)) {
    atlas_.emplace(sdl_, display_.fonts(), AtlasSide(view.a));
  }
  canvas_scale_ = view.a;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  prepared_.clear();
  footprints_.clear();
  for (const DrawCommand& command : list) {
    if (!CanBeSeen(command)) continue;
    const SDL_Rect clip = WholePixels(view.Bounds(command.clip));
    if (SDL_RectEmpty(&clip)) continue;
    Prepared& prepared = prepared_.emplace_back(&command, clip, Place(command, view, motion));
    measure_.SetClip(clip);
    Paint(measure_, prepared);
    Footprint& footprint = footprints_.emplace_back(measure_.TakeFootprint());
    footprint.identity = IdentityOf(command);
    prepared.bounds = footprint.bounds;
  }
  measure_.Flush();
}

void Renderer::Cover(const SDL_Rect& area) {
  batch_.SetClip(area);
  batch_.SetTexture(nullptr);
  const auto corner = [](int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
  };
  batch_.AddQuad({}, {corner(area.x, area.y), corner(area.x + area.w, area.y + area.h)}, {},
                 kSurround);
}

// Paints all that reaches into `area`.
void Renderer::Repaint(const SDL_Rect& area) {
  for (const Prepared& prepared : prepared_) {
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&prepared.bounds, &area, &clip)) continue;
    SDL_IntersectRect(&prepared.clip, &area, &clip);
    batch_.SetClip(clip);
    Paint(batch_, prepared);
  }
}

void Renderer::Paint(Batch& batch, const Prepared& prepared) {
  const DrawCommand& command = *prepared.command;
  switch (command.kind) {
    case Kind::RoundRect:
      PaintRoundRect(batch, command, prepared.placement);
      break;
    case Kind::Sprite:
      sprites_.Paint(batch, command, prepared.placement);
      break;
    case Kind::Glyphs:
      PaintGlyphs(batch, *atlas_, command, prepared.placement, canvas_scale_);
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
