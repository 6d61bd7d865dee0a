#pragma once

#include <utility>

namespace drovik {

// A button that acts at its press and then again at its owner's pace for as long as it is held.
// The owner's frame step asks `Take` whether an action is due. The click that ends a press is owed
// an action only when the press had none, as when it was shorter than the pace allows.
struct HeldPress {
  bool down = false;
  bool served = false;   // the latest press has had an action
  bool clicked = false;  // a press ended before it had one

  void Down() { *this = {.down = true}; }
  void Up() { down = false; }
  // Whether this click is owed an action, which the next `Take` then gives.
  bool Click() {
    if (std::exchange(served, false)) return false;
    clicked = true;
    return true;
  }
  // Whether an action is due, which this counts as made.
  bool Take() {
    served = served || down;
    return std::exchange(clicked, false) || down;
  }
};

}  // namespace drovik
