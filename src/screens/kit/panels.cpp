/*
 * Builds the larger frames of a screen: panels, popups, scrolling lists and their rows. AddPopup
 * stacks a dimmer, a panel and a ribbon, and AddList makes a viewport with a separate content
 * object, to which callers add rows. Thumbnails and lock covers are measured from the size of
 * their row, so the row must have its final size first.
 */
#include "screens/kit/panels.h"

#include <algorithm>

#include "platform/widgets/grid.h"
#include "screens/kit/motion.h"

namespace drovik::kit {

Object& AddPanel(Object& parent, std::string name, const Rect& place) {
  Object& panel = AddSlab(parent, std::move(name), place, Framed(kCream, 26, 4)).object();
  panel.Add<Blocker>();
  return panel;
}

Text& AddRibbon(Object& parent, Vec2 at, float width, std::string title) {
  Object& ribbon = AddSlab(parent, "Ribbon", {at.x, at.y, width, 60}, Raised(kTeal, 22)).object();
  return AddText(ribbon, "Title", {0, 2, width - 32, 44}, Outlined(30), std::move(title));
}

Object& AddDimmer(Object& parent) {
  Object& dimmer = AddSlab(parent, "Dimmer", kScreen, Flat(kInk.WithAlpha(0.68f))).object();
  dimmer.Add<Blocker>();
  return dimmer;
}

Button& Popup::AddClose(Operation operation) const {
  // For a panel of 530 by 372 the centre is {239, 180}, so the button juts out a little over the
  // corner.
  return AddCloseButton(panel, std::move(operation), panel.size / 2 - Vec2{26, 6});
}

Popup AddPopup(Object& window, Vec2 size, std::string title) {
  AddDimmer(window);
  Object& panel = AddPanel(window, "Panel", {0, 0, size.x, size.y});
  // Only the panel springs, with the ribbon as its child. The dimmer keeps covering the whole
  // screen.
  panel.Add<SpringUp>();
  return {panel,
          AddRibbon(panel, {0, size.y / 2}, std::min(340.0f, size.x - 130), std::move(title))};
}

ScrollView& AddList(Object& parent, std::string name, const Rect& place, int columns, float gap) {
  Object& viewport = parent.AddChild(std::move(name), place);
  Object& content = viewport.AddChild("Rows");
  content.Add<Grid>(columns, gap, 4.0f);
  ScrollView& list = viewport.Add<ScrollView>(
      columns == Grid::kOneRow ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical);
  list.SetContent(content);
  return list;
}

Image& AddRow(Object& list, std::string name, float height, float width) {
  // All rows get the same place, because the Grid on the list's content spreads them out.
  return AddSlab(list, std::move(name), {0, 0, width, height}, Framed(kWhite, 18));
}

Object& AddThumbnail(Object& row, Color ground) {
  // Leaves 12 above, below and to the left: a row of 500 by 124 gets a side of 100, centred at
  // -188.
  const float side = row.size.y - 24;
  return AddSlab(row, "Thumbnail", {12 + (side - row.size.x) / 2, 0, side, side},
                 Framed(ground, 14))
      .object();
}

LockCover AddLockCover(Object& row, std::string title, std::string condition) {
  Object& cover = AddSlab(row, "Lock", row.box(), Framed(kSlate, 18)).object();
  cover.Add<Blocker>();
  AddSprite(cover, "Icon", {64 - row.size.x / 2, 0, 68, 68}, "icons/lock");
  // Whatever the row's width, the texts start 130 from its left edge, clear of the icon, and end
  // 20 before the right one.
  const float width = row.size.x - 150;
  return {cover,
          AddText(cover, "Title", {55, 18, width, 32}, Light(26, Align::Left), std::move(title)),
          AddText(cover, "Condition", {55, -16, width, 28}, Light(19, Align::Left),
                  std::move(condition))};
}

}  // namespace drovik::kit
