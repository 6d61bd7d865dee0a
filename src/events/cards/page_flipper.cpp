/*
 * Shows the first page at the start and swaps neighbouring pages until the last one ends the
 * story.
 */
#include "events/cards/page_flipper.h"

namespace drovik {

void PageFlipper::OnStart() {
  if (!pages.empty()) pages.front()->Show();
}

void PageFlipper::Next(int number) {
  if (number >= std::ssize(pages)) return EndCard();
  // The 1-based number is also the next page's 0-based index: from page 1, pages[0] hides and
  // pages[1] shows.
  pages[number - 1]->Hide();
  pages[number]->Show();
}

}  // namespace drovik
