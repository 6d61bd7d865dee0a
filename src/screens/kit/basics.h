#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "screens/kit/theme.h"

// The smallest pieces of a screen. Each adds a child to `parent`. A place is {x, y, width, height},
// where x and y go from the middle of the parent to the middle of the child, and y points up.
namespace drovik::kit {

Text& AddText(Object& parent, std::string name, const Rect& place, const TextStyle& style,
              std::string text = {});
// The sprite keeps its shape, as large as fits the place.
Image& AddSprite(Object& parent, std::string name, const Rect& place, Sprite sprite);
Image& AddSlab(Object& parent, std::string name, const Rect& place, const Slab& slab);
// A child that begins hidden.
Object& AddHidden(Object& parent, std::string name, const Rect& place = {});

// The red dot that says "look here". It begins hidden.
Object& AddNoticeMark(Object& parent, Vec2 at);
// A bar in a dark groove. Returns the bar, which begins empty: set its `fill`.
Image& AddGauge(Object& parent, std::string name, const Rect& place, Color color);
// An icon and a number on a dark pill: a price or a balance. Returns the number.
Text& AddAmount(Object& parent, std::string name, const Rect& place, Sprite icon,
                std::string text = {});

}  // namespace drovik::kit
