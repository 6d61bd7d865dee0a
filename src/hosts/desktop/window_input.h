#pragma once

#include <SDL.h>

#include "hosts/desktop/window.h"
#include "platform/engine/input.h"

namespace drovik {

// Reports the left mouse button, the wheel, fingers and Escape. Other events are ignored.
void ForwardInput(const SDL_Event& event, const Window& window, Input& input);

}  // namespace drovik
