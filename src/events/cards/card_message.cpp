/*
 * Shows a card set one page at a time, replacing the card object at each turn and choosing the
 * buttons that fit the position. Show resets the page and looks up the page count, and each later
 * turn goes through ShowCard again. Skipping and finishing both lead to EndCard, which may ask for
 * a rating before the viewer is destroyed.
 */
#include "events/cards/card_message.h"

#include "core/game_manager.h"
#include "core/ui/messages.h"
#include "core/ui/object_manager.h"
#include "events/cards/card_list.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"

namespace drovik {
namespace {

constexpr std::string_view kRateKey = "ShowRatePopup";
constexpr int kMostRateRequests = 2;

// Two stories are good moments to ask the player for a rating.
void AskForRatingAfter(std::string_view set) {
  if (set != CardList::REMEMBER_250 && set != CardList::PICTURE(1)) return;
  const int asked = PlainStore().GetInt(kRateKey);
  // The stored count lets requests through at 0 and 1; once it reads 2, no more are made.
  if (asked >= kMostRateRequests) return;
  Messages::Instance()->ShowRatePopup();
  PlainStore().SetInt(kRateKey, asked + 1);
  PlainStore().Flush();
}

}  // namespace

void CardMessage::Show(std::string_view pCardSetName) {
  cardSetName = pCardSetName;
  cardNum = 1;
  cardMax = CardList::CARD_MAX(cardSetName);
  ShowCard();
}

void CardMessage::ShowCard() {
  const bool single = cardMax == 1;
  const bool last = cardNum == cardMax;
  skipButton->SetShown(!last);
  nextButton->SetShown(!last);
  // In a set of three pages, page 1 offers skip and next, page 2 adds prev, and page 3 has only
  // end.
  prevButton->SetShown(!last && cardNum > 1);
  endButton->SetShown(last && !single);
  pageClicker->SetShown(single);

  if (card) card->Destroy();
  // A set of one page is itself the card, while a longer set is a folder whose page numbers are
  // padded to three places.
  const std::string path = "Cards/" + cardSetName + (single ? "" : "/" + Padded(cardNum, 3));
  card = Game().ObjMgr().ShowMessage(path, *bg);
}

void CardMessage::OnClickPrev() {
  if (cardNum == 1) return;
  --cardNum;
  ShowCard();
}

void CardMessage::OnClickNext() {
  if (cardNum == cardMax) return;
  ++cardNum;
  ShowCard();
}

void CardMessage::EndCard() {
  AskForRatingAfter(cardSetName);
  object().Destroy();
}

}  // namespace drovik
