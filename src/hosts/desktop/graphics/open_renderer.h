#pragma once

#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// SDL's best renderer for the window. Null when there is none; SDL_GetError says why.
RendererHandle OpenRenderer(SDL_Window* window, Uint32 flags);

}  // namespace drovik
