/*
 * Collects vertices and indices into runs, each with one texture and one clip, and sends each run
 * to SDL in one call at Flush. Without a renderer the same calls feed a running digest and
 * extremes instead, which TakeFootprint turns into a footprint and resets. There is at least one
 * run at any time, and the last one is where new triangles go.
 */
#include "hosts/desktop/graphics/batch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "hosts/desktop/graphics/digest.h"

namespace drovik {

SDL_Color ToBytes(Color color) {
  const auto byte = [](float share) {
    // Half gives 127.5, which rounds to 128. Clamping first keeps the result within a byte.
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batch::SetTexture(SDL_Texture* texture) {
  if (texture != runs_.back().texture) BeginRun(texture, runs_.back().clip);
}

void Batch::SetClip(const SDL_Rect& clip) {
  if (!SDL_RectEquals(&clip, &runs_.back().clip)) BeginRun(runs_.back().texture, clip);
}

void Batch::BeginRun(SDL_Texture* texture, SDL_Rect clip) {
  runs_.push_back(
      {texture, clip, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())});
}

int Batch::AddVertex(Vec2 position, SDL_Color color, Vec2 texel) {
  vertices_.push_back({{position.x, position.y}, color, {texel.x, texel.y}});
  if (!renderer_) Trace(position, color, texel);
  // Numbers count from the start of the run, since Flush hands SDL a pointer to the run's first
  // vertex. In a run that starts at vertex 8, the tenth vertex overall is number 1.
  return static_cast<int>(vertices_.size()) - 1 - runs_.back().first_vertex;
}

void Batch::AddQuad(const Affine& to_pixels, Corners place, Corners texels, SDL_Color color) {
  const int first = AddVertex(to_pixels.Apply(place.from), color, texels.from);
  AddVertex(to_pixels.Apply({place.to.x, place.from.y}), color, {texels.to.x, texels.from.y});
  AddVertex(to_pixels.Apply(place.to), color, texels.to);
  AddVertex(to_pixels.Apply({place.from.x, place.to.y}), color, {texels.from.x, texels.to.y});
  AddFace(first, first + 1, first + 2, first + 3);
}

void Batch::Trace(Vec2 position, SDL_Color color, Vec2 texel) {
  for (const float number : {position.x, position.y, texel.x, texel.y}) {
    digest_ = Mixed(digest_, number);
  }
  digest_ = Mixed(digest_, std::bit_cast<Uint32>(color));
  lowest_ = {std::min(lowest_.x, position.x), std::min(lowest_.y, position.y)};
  highest_ = {std::max(highest_.x, position.x), std::max(highest_.y, position.y)};
}

Footprint Batch::TakeFootprint() {
  const Run& run = runs_.back();
  // The texture counts by its address, so digests can be compared only within one run of the
  // program.
  digest_ = Mixed(digest_, std::bit_cast<std::uintptr_t>(run.texture));
  for (const int number : {run.clip.x, run.clip.y, run.clip.w, run.clip.h}) {
    digest_ = Mixed(digest_, number);
  }
  Footprint footprint{std::exchange(digest_, 0)};
  // With no vertex since the last call, the lowest is still above the highest, and the footprint
  // stays empty.
  if (lowest_.x <= highest_.x) {
    footprint.extent = {lowest_.x, lowest_.y, highest_.x - lowest_.x, highest_.y - lowest_.y};
    // Rounding outwards takes in pixels that are partly covered: 10.3 to 12.1 becomes a start of
    // 10 and a width of 3.
    const SDL_Rect touched{static_cast<int>(std::floor(lowest_.x)),
                           static_cast<int>(std::floor(lowest_.y)),
                           static_cast<int>(std::ceil(highest_.x) - std::floor(lowest_.x)),
                           static_cast<int>(std::ceil(highest_.y) - std::floor(lowest_.y))};
    SDL_IntersectRect(&touched, &run.clip, &footprint.bounds);
  }
  lowest_ = {INFINITY, INFINITY};
  highest_ = {-INFINITY, -INFINITY};
  return footprint;
}

void Batch::Flush() {
  // A copy, since BeginRun may move the vector's contents and the runs are replaced below.
  const Run last = runs_.back();
  if (renderer_) {
    before_drawing_();
    BeginRun(nullptr, {});  // marks where the last one ends
    for (auto run = runs_.begin(), next = run + 1; next != runs_.end(); run = next++) {
      // Changing the texture and then the clip can leave a run with no triangles between them.
      if (run->first_index == next->first_index) continue;
      SDL_RenderSetClipRect(renderer_, &run->clip);
      SDL_RenderGeometry(renderer_, run->texture, &vertices_[run->first_vertex],
                         next->first_vertex - run->first_vertex, &indices_[run->first_index],
                         next->first_index - run->first_index);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  vertices_.clear();
  indices_.clear();
  // The new run starts at vertex and index 0, to match the emptied vectors.
  runs_ = {{last.texture, last.clip}};
}

}  // namespace drovik
