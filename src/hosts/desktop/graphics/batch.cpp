#include "hosts/desktop/graphics/batch.h"

#include <algorithm>

namespace drovik {

SDL_Color ToBytes(Color color) {
  const auto byte = [](float share) {
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batch::SetTexture(SDL_Texture* texture) {
  if (texture == texture_) return;
  Flush();
  texture_ = texture;
}

void Batch::SetClip(const SDL_Rect& clip) {
  if (SDL_RectEquals(&clip, &clip_)) return;
  Flush();
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

int Batch::AddVertex(Vec2 position, SDL_Color color, Vec2 texel) {
  vertices_.push_back({{position.x, position.y}, color, {texel.x, texel.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void Batch::AddQuad(const Affine& to_pixels, Corners place, Corners texels, SDL_Color color) {
  const int first = AddVertex(to_pixels.Apply(place.from), color, texels.from);
  AddVertex(to_pixels.Apply({place.to.x, place.from.y}), color, {texels.to.x, texels.from.y});
  AddVertex(to_pixels.Apply(place.to), color, texels.to);
  AddVertex(to_pixels.Apply({place.from.x, place.to.y}), color, {texels.from.x, texels.to.y});
  AddFace(first, first + 1, first + 2, first + 3);
}

void Batch::Flush() {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void Batch::Finish() {
  SetTexture(nullptr);
  Flush();
  clip_ = {};
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace drovik
