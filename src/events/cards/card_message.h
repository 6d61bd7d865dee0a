#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

class Button;

// The card viewer: shows one story of CardList page by page, and destroys itself at the end.
// Several can be open at once.
class CardMessage final : public Component {
 public:
  Wire<Object> bg;  // the pages are made under it
  Wire<Button> skipButton, prevButton, nextButton, endButton;
  Wire<Button> pageClicker;  // covers a story of one page

  void Show(std::string_view pCardSetName);
  void OnClickPrev();
  void OnClickNext();
  void OnClickSkip() { EndCard(); }
  void OnClickEnd() { EndCard(); }
  void EndCard();

 private:
  void ShowCard();

  std::string cardSetName;
  int cardNum = 1;
  int cardMax = 1;
  Ref<Object> card;
};

}  // namespace drovik
