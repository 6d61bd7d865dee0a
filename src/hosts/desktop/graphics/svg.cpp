#include "hosts/desktop/graphics/svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <string>

namespace drovik {
namespace {

// Zero when the tag has no such attribute.
float NumberAttribute(std::string_view tag, std::string_view name) {
  float value = 0;
  for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
    const auto digits = at + name.size() + 1;  // after the quotation mark
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || digits > tag.size()) continue;
    std::from_chars(tag.data() + digits, tag.data() + tag.size(), value);
    break;
  }
  return value;
}

// Filtering mixes clear pixels into the edge of a shape, and they are black, which would show as a
// dark fringe. So each takes the colour of the most opaque pixel beside it.
void BleedEdges(SDL_Surface& surface) {
  const auto row = [&](int y) {
    return static_cast<SDL_Color*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
  };
  for (int y = 0; y < surface.h; ++y) {
    const SDL_Color* rows[] = {row(std::max(y - 1, 0)), row(y),
                               row(std::min(y + 1, surface.h - 1))};
    for (int x = 0; x < surface.w; ++x) {
      SDL_Color& pixel = row(y)[x];
      if (pixel.a != 0) continue;
      SDL_Color best = pixel;
      for (const SDL_Color* near : rows) {
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, surface.w - 1); ++i) {
          if (near[i].a > best.a) best = near[i];
        }
      }
      pixel = {best.r, best.g, best.b, 0};
    }
  }
}

}  // namespace

std::optional<Vec2> ReadSvgSize(const std::filesystem::path& path) {
  std::ifstream file(path);
  for (std::string tag; std::getline(file, tag, '>');) {
    const auto start = tag.find("<svg");
    if (start == tag.npos) continue;
    tag.erase(0, start);
    const Vec2 size{NumberAttribute(tag, "width="), NumberAttribute(tag, "height=")};
    if (size.x > 0 && size.y > 0) return size;
    break;
  }
  return std::nullopt;
}

SurfaceHandle RasterizeSvg(const std::filesystem::path& path, int width) {
  const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
  if (!file) return nullptr;
  SurfaceHandle surface(IMG_LoadSizedSVG_RW(file.get(), width, 0));
  if (surface) BleedEdges(*surface);
  return surface;
}

}  // namespace drovik
