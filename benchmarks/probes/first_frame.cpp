// Preloaded into a program, this prints a line as soon as the program's first frame is complete.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <utility>

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto* const present =
      reinterpret_cast<decltype(SDL_RenderPresent)*>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool first = true;
  present(renderer);
  if (!std::exchange(first, false)) return;

  // Off screen nothing waits for the driver to finish the picture, unless a pixel is asked for.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
  std::puts("shown");
  std::fflush(stdout);
}
