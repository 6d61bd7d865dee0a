#pragma once

namespace drovik {

// While it lives, an X error that this process meets is noted instead of going to the handler that
// was there before: Xlib's own ends the program. Errors of requests made before it are left to that
// handler. Only one may live at a time.
class XErrorTrap final {
 public:
  // `display` is the connection that the requests go through.
  explicit XErrorTrap(void* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Whether the server refused anything, once it has answered all that was asked of it.
  bool Caught();

 private:
  void* display_;
};

}  // namespace drovik
