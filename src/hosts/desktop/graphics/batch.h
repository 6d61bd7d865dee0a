#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace drovik {

// A rectangle by two opposite corners, in any orientation.
struct Corners {
  Vec2 from;
  Vec2 to;
};

SDL_Color ToBytes(Color color);

// Gathers triangles, in pixels, and hands them to SDL in one call for as long as they share a
// texture and a clip.
class Batch final {
 public:
  explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {}

  void SetTexture(SDL_Texture* texture);
  void SetClip(const SDL_Rect& clip);

  // Gives the vertex's number, which stays valid until the next flush.
  int AddVertex(Vec2 position, SDL_Color color, Vec2 texel);
  // Four vertices in order around their shape.
  void AddFace(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }
  void AddQuad(const Affine& to_pixels, Corners place, Corners texels, SDL_Color color);

  void Flush();
  // Flushes and lifts the clip.
  void Finish();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect clip_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace drovik
