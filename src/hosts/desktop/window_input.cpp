/*
 * Turns SDL events into pointer, wheel and back calls on the game's input, with positions first
 * mapped to the canvas by the window. Fingers arrive as shares of the window and the mouse in
 * points, so each takes its own mapping. Both share one range of pointer ids, and a press, its
 * moves and its release must carry the same one.
 */
#include "hosts/desktop/window_input.h"

namespace drovik {
namespace {

constexpr int kMouse = 0;
constexpr float kUnitsPerWheelNotch = 70;

void ForwardFinger(const SDL_TouchFingerEvent& finger, const Window& window, Input& input) {
  // A touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The low 24 bits fit an int, and adding 1 keeps fingers off the mouse's id 0: finger 0 becomes
  // 1.
  const int id = kMouse + 1 + static_cast<int>(finger.fingerId & 0xffffff);
  const Vec2 position = window.ShareToCanvas({finger.x, finger.y});
  if (finger.type == SDL_FINGERDOWN) input.PointerDown(id, position);
  if (finger.type == SDL_FINGERMOTION) input.PointerMove(id, position);
  if (finger.type == SDL_FINGERUP) input.PointerUp(id, position);
}

void ForwardButton(const SDL_MouseButtonEvent& button, const Window& window, Input& input) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = window.PointToCanvas(button.x, button.y);
  // A release counts anywhere, so a drag that leaves the canvas still ends; only a press must
  // start inside.
  if (button.state == SDL_RELEASED) {
    input.PointerUp(kMouse, position);
  } else if (kCanvas.Contains(position)) {
    input.PointerDown(kMouse, position);
  }
}

}  // namespace

void ForwardInput(const SDL_Event& event, const Window& window, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ForwardButton(event.button, window, input);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) {
        input.PointerMove(kMouse, window.PointToCanvas(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEWHEEL:
      // Both axes feed one number: preciseY of 1 gives -70, preciseX of 1 gives 70.
      input.Wheel(window.PointToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                  (event.wheel.preciseX - event.wheel.preciseY) * kUnitsPerWheelNotch);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ForwardFinger(event.tfinger, window, input);
      break;
    case SDL_KEYDOWN:
      // A held key repeats, and would otherwise go back again and again.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.PressBack();
      break;
    default:
      break;
  }
}

}  // namespace drovik
