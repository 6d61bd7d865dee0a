#include "hosts/desktop/graphics/x_error_trap.h"

#include <X11/Xlib.h>

namespace drovik {
namespace {

// Xlib keeps one handler for the whole process.
XErrorHandler previous = nullptr;
int caught = 0;

int Note(Display* /*display*/, XErrorEvent* /*error*/) {
  ++caught;
  return 0;
}

}  // namespace

XErrorTrap::XErrorTrap(void* display) : display_(display) {
  XSync(static_cast<Display*>(display_), False);
  caught = 0;
  previous = XSetErrorHandler(Note);
}

XErrorTrap::~XErrorTrap() {
  XSync(static_cast<Display*>(display_), False);
  XSetErrorHandler(previous);
}

bool XErrorTrap::Caught() {
  XSync(static_cast<Display*>(display_), False);
  return caught > 0;
}

}  // namespace drovik
