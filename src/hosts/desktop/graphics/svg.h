#pragma once

#include <filesystem>
#include <optional>

#include "hosts/desktop/graphics/sdl_handles.h"
#include "platform/engine/geometry.h"

namespace drovik {

// The width and height that the file states, without reading its shapes.
std::optional<Vec2> ReadSvgSize(const std::filesystem::path& path);

// The picture in SDL_PIXELFORMAT_RGBA32, `width` pixels wide. Null when it cannot be read.
SurfaceHandle RasterizeSvg(const std::filesystem::path& path, int width);

}  // namespace drovik
