#include "hosts/desktop/graphics/sprite_painter.h"

#include <algorithm>
#include <set>

namespace drovik {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr float kLongestSide = 3072;
// Below this width nobody can tell how well a passing picture was filtered.
constexpr int kTinyWidth = 24;

// How many pixels wide the whole picture is when drawn like this.
int WantedWidth(const DrawCommand& command, const Placement& placement, Vec2 natural) {
  const Vec2 stretch{command.rect.width / (std::abs(command.source.width) * natural.x),
                     command.rect.height / (std::abs(command.source.height) * natural.y)};
  const Vec2 scale = placement.scale();
  // The stretched pieces of a nine-slice have no detail to gain from a larger picture.
  const bool stretched_piece =
      command.source.size() != Vec2{1, 1} && std::abs(stretch.x - stretch.y) > 0.01f * stretch.x;
  const float zoom = stretched_piece ? std::max(scale.x, scale.y)
                                     : std::max(stretch.x * scale.x, stretch.y * scale.y);
  const float most = kLongestSide / std::max(natural.x, natural.y);
  return std::max(1, static_cast<int>(std::lround(natural.x * std::min(most, zoom))));
}

}  // namespace

void SpritePainter::Anticipate(DesktopDisplay& display, const DrawList& list, const Affine& view) {
  std::set<SpriteId> begun;
  for (const DrawCommand& command : list) {
    if (command.kind != DrawCommand::Kind::Sprite || !begun.insert(command.sprite).second) continue;
    const DesktopDisplay::SpriteFile& file = *display.FileOf(command.sprite);
    const int width = WantedWidth(command, {view * command.transform}, file.size);
    display.workers().Anticipate(file.path, std::max(width, kTinyWidth));
  }
}

void SpritePainter::Paint(Batch& batch, const DrawCommand& command, const Placement& placement) {
  const DesktopDisplay::SpriteFile* file = display_.FileOf(command.sprite);
  if (!file) return;
  Raster& raster =
      Choose(command.sprite, WantedWidth(command, placement, file->size), placement.steady_size);
  raster.last_used = frame_;
  if (!raster.texture) return;

  const Rect& source = command.source;
  const auto texel = [](float x, float y) {
    return Vec2{std::clamp(x, 0.f, 1.f), std::clamp(1 - y, 0.f, 1.f)};
  };
  const Corners texels{texel(source.left(), source.top()), texel(source.right(), source.bottom())};
  Corners place{{command.rect.left(), command.rect.top()},
                {command.rect.right(), command.rect.bottom()}};
  Affine to_pixels = placement.to_pixels;
  if (placement.snaps()) {
    place = {NearestPixel(to_pixels.Apply(place.from)), NearestPixel(to_pixels.Apply(place.to))};
    to_pixels = {};
  }
  batch.SetTexture(raster.texture.get());
  batch.AddQuad(to_pixels, place, texels, ToBytes(command.color));
}

void SpritePainter::FillTextures() {
  for (Order& order : orders_) {
    const SurfaceHandle picture = order.picture.get();
    SDL_Point size{};
    SDL_QueryTexture(order.texture, nullptr, nullptr, &size.x, &size.y);
    // The picture's size is rounded up, which may add a nearly clear row or column to leave out.
    if (picture && picture->w >= size.x && picture->h >= size.y) {
      SDL_UpdateTexture(order.texture, nullptr, picture->pixels, picture->pitch);
    } else {
      const std::vector<Uint32> clear(static_cast<std::size_t>(size.x) * size.y);
      SDL_UpdateTexture(order.texture, nullptr, clear.data(), size.x * kBytesPerPixel);
    }
  }
  orders_.clear();
  display_.workers().ForgetAnticipated();
}

void SpritePainter::EndFrame(std::size_t budget) {
  while (bytes_ > budget) {
    const auto oldest = std::ranges::min_element(
        rasters_, {}, [](const auto& entry) { return entry.second.last_used; });
    if (oldest->second.last_used == frame_) break;
    bytes_ -= oldest->second.bytes;
    rasters_.erase(oldest);
  }
  ++frame_;
}

SpritePainter::Raster& SpritePainter::Choose(SpriteId sprite, int width, bool exact) {
  const auto first = rasters_.lower_bound({sprite, 0});
  const auto end = rasters_.lower_bound({sprite + 1, 0});
  const auto larger = rasters_.lower_bound({sprite, width});
  if (larger != end && larger->first.second == width) return larger->second;
  if (exact || first == end) return Rasterize(sprite, exact ? width : std::max(width, kTinyWidth));

  // Filtering hides a slight enlargement, and a reduction down to a half.
  if (larger != first && std::prev(larger)->first.second * 8 >= width * 7) {
    return std::prev(larger)->second;
  }
  if (larger != end && (larger->first.second <= width * 2 || width <= kTinyWidth)) {
    return larger->second;
  }
  // With room to spare, so that it serves the next frames whichever way the size is going.
  return Rasterize(sprite, std::max(width * 4 / 3, kTinyWidth));
}

SpritePainter::Raster& SpritePainter::Rasterize(SpriteId sprite, int width) {
  const auto [entry, added] = rasters_.try_emplace({sprite, width});
  Raster& raster = entry->second;
  if (!added) return raster;
  ++rasterized_;
  const DesktopDisplay::SpriteFile& file = *display_.FileOf(sprite);
  const float down = static_cast<float>(width) * file.size.y / file.size.x;
  const int height = std::max(1, static_cast<int>(std::lround(down)));
  raster.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, width, height));
  if (!raster.texture) return raster;
  SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(raster.texture.get(), SDL_BLENDMODE_BLEND);
  orders_.push_back({raster.texture.get(), display_.workers().Order(file.path, width)});
  raster.bytes = static_cast<std::size_t>(width) * height * kBytesPerPixel;
  bytes_ += raster.bytes;
  return raster;
}

}  // namespace drovik
