#pragma once

#include <string>

#include "platform/widgets/scroll_view.h"
#include "screens/kit/basics.h"
#include "screens/kit/buttons.h"

// Panels, popups and lists.
namespace drovik::kit {

// A cream ground that stops touches.
Object& AddPanel(Object& parent, std::string name, const Rect& place);
// The teal title ribbon. Returns the title.
Text& AddRibbon(Object& parent, Vec2 at, float width, std::string title);
// Dims the whole screen and stops touches. `parent` lies in the middle of the screen.
Object& AddDimmer(Object& parent);

struct Popup {
  Object& panel;  // fill this; the ribbon takes its top 36 units
  Text& title;

  // The red cross in the top right corner.
  Button& AddClose(Operation operation) const;
};
// Fills `window`, which lies in the middle of the screen, with a dimmer and a titled panel that
// springs up whenever it is shown.
Popup AddPopup(Object& window, Vec2 size, std::string title);

// A scrolling list or grid. Add the rows, each with its size, to its content(); they are lined up.
ScrollView& AddList(Object& parent, std::string name, const Rect& place, int columns = 1,
                    float gap = 8);

inline constexpr float kRowWidth = 552;
// A white row of a list, to tint and fill.
Image& AddRow(Object& list, std::string name, float height = 130, float width = kRowWidth);
// The sky-blue frame for a row's picture, at the row's left end.
Object& AddThumbnail(Object& row, Color ground = kSky);

struct LockCover {
  Object& object;
  Text& title;
  Text& condition;
};
// Covers the whole row, and whatever was added to it before, and stops touches.
LockCover AddLockCover(Object& row, std::string title, std::string condition);

}  // namespace drovik::kit
