#include "hosts/desktop/graphics/open_renderer.h"

#include <dlfcn.h>
#include <link.h>

namespace drovik {
namespace {

// A graphics driver that is unloaded abandons what its globals point to. That would be a leak for
// every screenshot, and loading it again is most of what one costs.
void KeepLibrariesLoaded() {
  void* program = dlopen(nullptr, RTLD_LAZY);
  link_map* library = nullptr;
  if (!program || dlinfo(program, RTLD_DI_LINKMAP, &library) != 0) return;
  for (; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

RendererHandle OpenRenderer(SDL_Window* window, Uint32 flags) {
  RendererHandle renderer(SDL_CreateRenderer(window, -1, flags));
  KeepLibrariesLoaded();
  return renderer;
}

}  // namespace drovik
