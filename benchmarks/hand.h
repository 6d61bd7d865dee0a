#pragma once

#include <string>

struct _XDisplay;

namespace drovik {

// Changes the size of the one window on a display server with no window manager, from another
// client, as a hand on its corner would: streams of small sizes, and a shake.
class Hand final {
 public:
  // Throws std::runtime_error when the server cannot be reached, or no window is shown on it.
  explicit Hand(const std::string& display);
  ~Hand();
  Hand(const Hand&) = delete;
  Hand& operator=(const Hand&) = delete;

  // Shorter, narrower and both, quickly and slowly, then shaken; back at the size it had. Throws
  // std::runtime_error when the window is gone before the end.
  void DragAndShake();

 private:
  void Resize(int width, int height);

  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace drovik
