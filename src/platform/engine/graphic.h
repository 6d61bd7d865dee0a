#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/ports/draw_list.h"

namespace drovik {

// What an object inherits from its ancestors when it is drawn.
struct Pen {
  Affine transform;
  Rect clip = kCanvas;
  float alpha = 1;
};

// A component that draws in its object's box. An object has at most one.
class Graphic : public Component {
 public:
  Color color;

  // Must change nothing but its own caches.
  virtual void Draw(const Pen& pen, DrawList& list) const = 0;
};

}  // namespace drovik
