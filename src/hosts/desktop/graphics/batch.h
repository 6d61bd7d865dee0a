#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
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

// What a stretch of a batch would draw: a digest of its triangles, textures and clips, and the
// pixels that they can touch.
struct Footprint {
  std::uint64_t digest = 0;
  SDL_Rect bounds{};   // empty when nothing would be drawn
  SDL_FRect extent{};  // of its vertices, before clipping
  // What it is, wherever it goes: the same thing a frame later has the same one. Left to the
  // caller.
  std::uint64_t identity = 0;
};

// Gathers a frame's triangles, in pixels. SDL gets them only at the end, since changing a texture
// that it has begun to draw with would make it stop and finish that first.
class Batch final {
 public:
  // `before_drawing` runs at each flush, for textures that are still to be filled. With no renderer
  // it only measures, and a flush draws nothing.
  Batch(SDL_Renderer* renderer, std::function<void()> before_drawing)
      : renderer_(renderer), before_drawing_(std::move(before_drawing)) {}

  void SetTexture(SDL_Texture* texture);
  void SetClip(const SDL_Rect& clip);

  // Gives the vertex's number, which stays valid until the texture or the clip changes.
  int AddVertex(Vec2 position, SDL_Color color, Vec2 texel);
  // Four vertices in order around their shape.
  void AddFace(int a, int b, int c, int d) { indices_.insert(indices_.end(), {a, b, c, a, c, d}); }
  void AddQuad(const Affine& to_pixels, Corners place, Corners texels, SDL_Color color);

  // Draws what has been gathered, and keeps the texture and the clip for what follows.
  void Flush();
  // Of what has been added since the last call, when it only measures.
  Footprint TakeFootprint();

 private:
  // Triangles that share a texture and a clip, and so take one call.
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{};
    int first_vertex = 0;
    int first_index = 0;
  };

  void BeginRun(SDL_Texture* texture, SDL_Rect clip);
  void Trace(Vec2 position, SDL_Color color, Vec2 texel);

  SDL_Renderer* renderer_;
  std::function<void()> before_drawing_;
  std::vector<Run> runs_{Run{}};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::uint64_t digest_ = 0;
  Vec2 lowest_{INFINITY, INFINITY};
  Vec2 highest_{-INFINITY, -INFINITY};
};

}  // namespace drovik
