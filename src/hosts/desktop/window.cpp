#include "hosts/desktop/window.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "hosts/desktop/graphics/letterbox.h"
#include "hosts/desktop/graphics/open_renderer.h"
#include "hosts/desktop/graphics/svg.h"

namespace drovik {
namespace {

constexpr int kIconSide = 128;

// As tall as the screen allows, in steps of half a point to the unit where there is room for that.
SDL_Point FirstSize() {
  float scale = 1;
  SDL_Rect room{};
  if (IsOnScreen() && SDL_GetDisplayUsableBounds(0, &room) == 0) {
    const float fitting = static_cast<float>(room.h) * 0.92f / kCanvas.height;
    scale = fitting < 1 ? fitting : std::floor(fitting * 2) / 2;
  }
  return {static_cast<int>(kCanvas.width * scale), static_cast<int>(kCanvas.height * scale)};
}

}  // namespace

bool IsOnScreen() {
  return std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

SdlSubsystem StartVideo() {
  // Mouse and fingers are both handled, and neither must be reported again as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // An idle game shares the desktop with other work.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Drovik");
  // Left to itself, SDL falls back to drawing where nobody can see.
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if (!chosen || !*chosen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_OVERRIDE);
  }
  SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.started()) {
    throw std::runtime_error(std::string("there is no display to open a window on (") +
                             SDL_GetError() + "); drovik-drive needs none");
  }
  return video;
}

Affine Window::ExpectedView(const SdlSubsystem& /*video*/) {
  const SDL_Point size = FirstSize();
  return Letterbox(size.x, size.y);
}

Window::Window(const SdlSubsystem& /*video*/, const std::filesystem::path& icon) {
  const SDL_Point size = FirstSize();
  // Asking for OpenGL now spares the renderer from making the window a second time.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window_.reset(SDL_CreateWindow("Drovik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | graphics));
    if (window_) break;
  }
  if (window_) renderer_ = OpenRenderer(window_.get(), SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), 150, 256);
  if (const SurfaceHandle picture = RasterizeSvg(icon, kIconSide)) {
    SDL_SetWindowIcon(window_.get(), picture.get());
  }
  SDL_StopTextInput();
}

void Window::Present() const {
  SDL_RenderPresent(renderer());
  if (IsOnScreen()) return;
  // With no screen to wait for, the driver would queue frames by the dozen instead of drawing them.
  // Asking for a pixel makes it finish this one.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
}

Affine Window::View() const {
  SDL_Point pixels{};
  SDL_GetRendererOutputSize(renderer(), &pixels.x, &pixels.y);
  return Letterbox(pixels.x, pixels.y);
}

Vec2 Window::ShareToCanvas(Vec2 share) const {
  SDL_Point pixels{};
  SDL_GetRendererOutputSize(renderer(), &pixels.x, &pixels.y);
  return View().Unapply(
      {share.x * static_cast<float>(pixels.x), share.y * static_cast<float>(pixels.y)});
}

Vec2 Window::PointToCanvas(int x, int y) const {
  SDL_Point points{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  return ShareToCanvas({static_cast<float>(x) / static_cast<float>(points.x),
                        static_cast<float>(y) / static_cast<float>(points.y)});
}

}  // namespace drovik
