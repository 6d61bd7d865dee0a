#include "platform/widgets/grid.h"

#include <algorithm>

namespace drovik {

void Grid::Arrange() {
  // First from the top left corner, downwards; the middle is known only at the end.
  Vec2 corner;
  Vec2 extent;
  int column = 0;
  for (const auto& child : object().children()) {
    if (!child->IsSwitchedOn()) continue;
    if (column++ == columns_) {
      column = 1;
      corner = {0, extent.y + gap_};
    }
    child->position = corner + child->size / 2;
    extent = {std::max(extent.x, corner.x + child->size.x),
              std::max(extent.y, corner.y + child->size.y)};
    corner.x += child->size.x + gap_;
  }
  for (const auto& child : object().children()) {
    if (!child->IsSwitchedOn()) continue;
    child->position = {child->position.x - extent.x / 2, extent.y / 2 - child->position.y};
  }
  object().size = extent + Vec2{2 * padding_, 2 * padding_};
}

}  // namespace drovik
