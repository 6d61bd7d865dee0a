#pragma once

#include <SDL.h>

#include <string>
#include <vector>

struct _XDisplay;

namespace drovik {

// A second client of the display server that a window is on. It resizes the window unasked, as a
// window manager would, and reads what the server shows in it. While it lives, an X error that the
// process meets is noted instead of ending the program.
class OutsideClient final {
 public:
  // Throws std::runtime_error when the server or the window cannot be reached.
  OutsideClient(const std::string& display, SDL_Window* window);
  ~OutsideClient();
  OutsideClient(const OutsideClient&) = delete;
  OutsideClient& operator=(const OutsideClient&) = delete;

  struct Point {
    int x;
    int y;
  };

  unsigned long window() const { return window_; }
  // Also moves it to the top left of the screen.
  void Resize(int width, int height);
  // The window's size as the server has it, which is ahead of what the program has heard.
  Point Size() const;
  // On the screen: the bottom right pixel of the frame that a window manager has put around the
  // window, where a hand takes it to change its size.
  Point FrameCorner() const;
  // RGB24, row by row, once the server has done what the window's program has asked of it.
  std::vector<Uint8> Pixels(int width, int height) const;
  // Those met since the last call.
  static std::vector<std::string> TakeErrors();

 private:
  _XDisplay* own_ = nullptr;
  _XDisplay* program_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace drovik
