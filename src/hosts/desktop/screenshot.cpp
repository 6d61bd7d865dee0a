/*
 * Draws a draw list into an offscreen canvas of the game's canvas size and saves the pixels,
 * giving false if there is no renderer or the write fails.
 */
#include "hosts/desktop/screenshot.h"

#include "hosts/desktop/graphics/letterbox.h"
#include "hosts/desktop/graphics/offscreen_canvas.h"
#include "hosts/desktop/graphics/renderer.h"

namespace drovik {

bool SaveScreenshot(DesktopDisplay& display, const DrawList& list,
                    const std::filesystem::path& path) {
  constexpr int kWidth = static_cast<int>(kCanvas.width);
  constexpr int kHeight = static_cast<int>(kCanvas.height);
  // Declared before the renderer that draws through it, so it is destroyed after it.
  const OffscreenCanvas canvas(kWidth, kHeight);
  if (!canvas.renderer()) return false;
  Renderer renderer(canvas.renderer(), display);
  renderer.Draw(list, Letterbox(kWidth, kHeight), Renderer::Motion::Still);
  return canvas.SavePng(path);
}

}  // namespace drovik
