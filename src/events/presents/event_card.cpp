/*
 * Pages through the cards and pays after the last; a stored flag then keeps the icon hidden at
 * later starts.
 */
#include "events/presents/event_card.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/engine/services.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kMana = 100;

}  // namespace

void EventCard::OnStart() {
  icon->SetShown(PlainStore().GetInt(BOSANG_V37) != 1);
}

void EventCard::OnClickNext(int number) {
  eventCard[number - 1]->Hide();
  // Cards count from 1 but slots from 0, so slot `number` is the next card. After card 7 there is
  // none.
  if (number == kCardCount) return Bosang();
  PlayEffect("PageTurn");
  eventCard[number]->Show();
}

void EventCard::Bosang() {
  PlainStore().SetInt(BOSANG_V37, 1);
  Game().click->AddCash(kMana);
  PlayEffect("Reward");
  icon->Hide();
}

}  // namespace drovik
