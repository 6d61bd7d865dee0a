#pragma once

#include "platform/engine/component.h"

namespace drovik {

// A component that takes the pointers which land in its object's box, so that nothing beneath gets
// them. An object has at most one.
class PointerTarget : public Component {
 public:
  // Whether a press on it does something, as opposed to merely being stopped.
  virtual bool IsControl() const { return false; }
  // False for a control that is disabled.
  virtual bool AcceptsPress() const { return IsControl(); }

  virtual void OnPress(Vec2 /*position*/) {}
  // Ends every press, also one that was cancelled or turned into another target's drag.
  virtual void OnRelease() {}
  // After OnRelease, when the pointer was lifted where it was pressed.
  virtual void OnClick() {}

  // Asked of the pressed target and then of its ancestors, once a pointer has travelled a little.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDrag(Vec2 /*position*/, Vec2 /*step*/) {}
  // Asked of the target under the mouse and then of its ancestors, until one says true.
  virtual bool OnWheel(float /*units*/) { return false; }
};

// Only stops pointers: a panel's ground, or a cover over a button.
class Blocker final : public PointerTarget {};

// A stretch of play field. The game finds the touches that landed on it through Touch::Hits.
class TapArea final : public PointerTarget {
 public:
  bool IsControl() const override { return true; }
};

}  // namespace drovik
