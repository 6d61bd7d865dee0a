#include "hosts/desktop/graphics/partial_present.h"

#include <SDL_opengl.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "hosts/desktop/graphics/x_error_trap.h"

namespace drovik {
namespace {

using CurrentDisplay = void* (*)();
using CurrentDrawable = unsigned long (*)();
using Extensions = const char* (*)(void* display, int screen);

constexpr std::string_view kCopyExtension = "GLX_MESA_copy_sub_buffer";
// Transparent, unlike anything that the window shows.
constexpr std::uint32_t kUnread = 0x00c0ffee;

bool Lists(std::string_view names, std::string_view name) {
  for (std::size_t at = names.find(name); at != std::string_view::npos;
       at = names.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) {
      return true;
    }
  }
  return false;
}

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

PartialPresent::PartialPresent(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
      SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") {
    return;
  }
  const auto current_display = Find<CurrentDisplay>("glXGetCurrentDisplay");
  const auto current_drawable = Find<CurrentDrawable>("glXGetCurrentDrawable");
  const auto extensions = Find<Extensions>("glXQueryExtensionsString");
  if (!current_display || !current_drawable || !extensions) return;
  display_ = current_display();
  drawable_ = current_drawable();
  // A loader may hand out any name, so the driver has to list it too.
  if (!display_ || !drawable_ || !Lists(extensions(display_, 0), kCopyExtension)) return;
  store_ = Find<Store>("glPixelStorei");
  read_ = Find<Read>("glReadPixels");
  if (store_ && read_) copy_ = Find<Copy>("glXCopySubBufferMESA");
}

bool PartialPresent::Show(std::span<const SDL_Rect> areas, int window_height) const {
  XErrorTrap trap(display_);
  // Counted from the bottom left.
  for (const SDL_Rect& area : areas) {
    copy_(display_, drawable_, area.x, window_height - area.y - area.h, area.w, area.h);
  }
  return !trap.Caught();
}

bool PartialPresent::BufferHasSize(SDL_Point size) const {
  // Reading leaves alone what lies beyond the buffer. Of the four pixels around the window's top
  // right corner, counted from the bottom left, only the one inside it is to be read.
  std::array<std::uint32_t, 4> corner{kUnread, kUnread, kUnread, kUnread};
  // The renderer leaves its own rows' length set after reading.
  store_(GL_PACK_ROW_LENGTH, 0);
  store_(GL_PACK_ALIGNMENT, 4);
  read_(size.x - 1, size.y - 1, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  return corner[0] != kUnread && corner[1] == kUnread && corner[2] == kUnread &&
         corner[3] == kUnread;
}

}  // namespace drovik
