#include "support/outside_client.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace drovik {
namespace {

std::vector<std::string>& Errors() {
  static std::vector<std::string> errors;
  return errors;
}

int NoteError(Display* display, XErrorEvent* error) {
  std::array<char, 128> text{};
  XGetErrorText(display, error->error_code, text.data(), text.size());
  Errors().push_back(std::string(text.data()) + " on request " +
                     std::to_string(error->request_code) + "." + std::to_string(error->minor_code));
  return 0;
}

}  // namespace

OutsideClient::OutsideClient(const std::string& display, SDL_Window* window) {
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("the window is not on an X server");
  }
  program_ = info.info.x11.display;
  window_ = info.info.x11.window;
  own_ = XOpenDisplay(display.c_str());
  if (!own_) throw std::runtime_error("cannot reach the X server " + display);
  XSetErrorHandler(NoteError);
}

OutsideClient::~OutsideClient() {
  XCloseDisplay(own_);
}

void OutsideClient::Resize(int width, int height) {
  // At the top left, so that what the server shows of it can be read whole at any size that fits.
  XMoveResizeWindow(own_, window_, 0, 0, static_cast<unsigned>(width),
                    static_cast<unsigned>(height));
  XSync(own_, False);
}

OutsideClient::Point OutsideClient::Size() const {
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  XGetGeometry(own_, window_, &root, &x, &y, &width, &height, &border, &depth);
  return {static_cast<int>(width), static_cast<int>(height)};
}

OutsideClient::Point OutsideClient::FrameCorner() const {
  // The frame is the window's ancestor that is a child of the root.
  Window frame = window_;
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(own_, frame, &root, &parent, &children, &count)) break;
    if (children) XFree(children);
    if (parent == root) break;
    frame = parent;
  }
  XWindowAttributes frame_is{};
  XGetWindowAttributes(own_, frame, &frame_is);
  const int border = frame_is.border_width;
  return {frame_is.x + frame_is.width + 2 * border - 1,
          frame_is.y + frame_is.height + 2 * border - 1};
}

std::vector<Uint8> OutsideClient::Pixels(int width, int height) const {
  XSync(program_, False);
  XImage* image = XGetImage(own_, window_, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  std::vector<Uint8> pixels;
  if (!image) return pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      for (const int shift : {16, 8, 0}) pixels.push_back((pixel >> shift) & 0xff);
    }
  }
  XDestroyImage(image);
  return pixels;
}

std::vector<std::string> OutsideClient::TakeErrors() {
  return std::exchange(Errors(), {});
}

}  // namespace drovik
