#include "hand.h"

#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace drovik {
namespace {

struct Stream {
  int step_x;
  int step_y;
  int moves;  // away, and as many back
  std::chrono::milliseconds pause;
};

constexpr Stream kStreams[] = {
    {0, -5, 40, std::chrono::milliseconds(50)},
    {-5, 0, 40, std::chrono::milliseconds(10)},
    {-3, -5, 40, std::chrono::milliseconds(10)},
};
constexpr int kShakes = 60;
constexpr int kShakeStep = 5;
constexpr auto kShakePause = std::chrono::milliseconds(16);

// Xlib's own handler would end the benchmark, without a word, when the game and its window have
// gone.
int errors = 0;

int NoteError(Display* /*display*/, XErrorEvent* /*error*/) {
  ++errors;
  return 0;
}

}  // namespace

Hand::Hand(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  if (!display_) throw std::runtime_error("cannot reach the X server " + display);
  XSetErrorHandler(NoteError);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  for (unsigned child = 0; child < count && !window_; ++child) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, children[child], &attributes);
    if (attributes.map_state == IsViewable) window_ = children[child];
  }
  if (children) XFree(children);
  if (!window_) {
    XCloseDisplay(display_);
    throw std::runtime_error("no window is shown on " + display);
  }
}

Hand::~Hand() {
  XCloseDisplay(display_);
}

void Hand::Resize(int width, int height) {
  XResizeWindow(display_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_, False);
}

void Hand::DragAndShake() {
  XWindowAttributes start{};
  XGetWindowAttributes(display_, window_, &start);
  for (const Stream& stream : kStreams) {
    for (int move = 1; move <= 2 * stream.moves; ++move) {
      const int reach = move <= stream.moves ? move : 2 * stream.moves - move;
      Resize(start.width + reach * stream.step_x, start.height + reach * stream.step_y);
      std::this_thread::sleep_for(stream.pause);
    }
  }
  for (int move = 1; move <= kShakes; ++move) {
    const int reach = move == kShakes ? 0 : move % 2 * 2 - 1;
    Resize(start.width + reach * kShakeStep, start.height + reach * kShakeStep);
    std::this_thread::sleep_for(kShakePause);
  }
  if (errors > 0) throw std::runtime_error("the window went away while its size was changing");
}

}  // namespace drovik
