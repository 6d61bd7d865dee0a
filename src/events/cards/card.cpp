/*
 * Rebuilds the album from the loaded state and replays a story when its small card is clicked.
 * Restore reveals what has been unlocked, while the unlock methods add single cards during play.
 * The click handlers look up a story set and pass it to Replay; the tower's comic is instead
 * created as an object of its own.
 */
#include "events/cards/card.h"

#include <span>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "events/cards/card_list.h"
#include "income/cities/city_order.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

// Paired by position with kRememberLevels, not by the number in the name: REMEMBER_250 belongs to
// level 300.
constexpr std::array kRememberSets{CardList::REMEMBER_200, CardList::REMEMBER_250,
                                   CardList::REMEMBER_300, CardList::REMEMBER_350,
                                   CardList::REMEMBER_400};

void Replay(std::string_view set) {
  Game().ObjMgr().ShowCardMessage(set, true);
}

// Only reveals cards; one below the threshold is left as it was, not hidden. `counts` must be at
// least as long as `cards`.
void ShowFrom(int least, std::span<const int> counts, std::span<Wire<Object>> cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (counts[i] >= least) cards[i]->Show();
  }
}

}  // namespace

void Card::OnEnable() {
  for (int slot = 0; slot < Config::CITY_CNT; ++slot) {
    // The pocket is moved, not the card in it. Going up from slot 0 matters: each move disturbs
    // only the places after it, so pockets already placed stay put.
    citySmallCard[CityInSlot(slot)]->parent()->SetSiblingIndex(slot);
  }
}

void Card::Restore() {
  const Save& save = GameSave();
  ShowFrom(1, save.albaLevels, albaSmallCards);
  ShowFrom(Save::kAlba20Level, save.albaLevels, alba20SmallCards);
  // A premium worker also reveals this card, even if the ordinary level is below the threshold.
  ShowFrom(1, save.alba20Level, alba20SmallCards);
  ShowFrom(1, save.alba20Level, alba20HappySmallCards);
  ShowFrom(1, save.counter, landsmallcard);
  ShowFrom(1, save.counterp, picturesmallCard);
  ShowFrom(1, save.counterM, mnaSmallCard);
  for (int slot = 0; slot < Config::CITY_CNT; ++slot) {
    if (save.lv_city[slot] > 0) UnlockCity(slot);
  }
  for (int planet = 0; planet < Config::PLANET_CNT; ++planet) {
    // Unlike ShowFrom, this also hides the card of a planet that is not bought.
    planetsmallcard[planet]->SetShown(save.isBoughtPlanets[planet] == 1);
  }
  // A missing key reads as 1, which keeps the card hidden.
  dungeonSmallCard->SetShown(PlainStore().GetInt("IsOpenDungeonFirst", 1) != 1);
  ActivationRemeberCard();
}

void Card::ActivationRemeberCard() {
  for (std::size_t i = 0; i < remembercard.size(); ++i) {
    // Reaching a level is enough: at 450 the cards for 200, 300 and 400 show.
    if (GameSave().ceocount >= kRememberLevels[i]) remembercard[i]->Show();
  }
}

void Card::UnlockCity(int slot) {
  citySmallCard[CityInSlot(slot)]->Show();
}

std::string_view Card::RememberSetOf(int level) {
  for (std::size_t i = 0; i < kRememberSets.size(); ++i) {
    // Needs the exact level: 400 gives the third set, 450 gives none.
    if (level == kRememberLevels[i]) return kRememberSets[i];
  }
  return {};
}

void Card::OpenRememberCard() {
  const std::string_view memory = RememberSetOf(GameSave().ceocount);
  if (!memory.empty()) Replay(memory);
}

void Card::ShowAlbaCard(int cardIndex) {
  Replay(CardList::ALBAS(cardIndex));
}

void Card::ShowAlbaGominCard(int cardIndex) {
  Replay(CardList::ALBA_GOMINS(cardIndex));
}

void Card::ShowAlbaHappyCard(int cardIndex) {
  Replay(CardList::ALBA_HAPPYS(cardIndex));
}

void Card::LandSmallCard(int number) {
  Replay(CardList::BUILDING(number));
}

void Card::PictureCard(int number) {
  Replay(CardList::PICTURE(number));
}

void Card::PopMnaCard(int number) {
  Replay(CardList::MNA(number));
}

void Card::CitySmallCard(int number) {
  // The city sets count from 0, so the card's number is lowered by one.
  Replay(CardList::CITY(number - 1));
}

void Card::PlanetSmallCard(int index) {
  Replay(CardList::PLANETS(index));
}

void Card::OnClickRemember(int index) {
  // The index is not checked and must be from 0 to 4.
  Replay(kRememberSets[index]);
}

void Card::RichTowerSmallCard() {
  // There is nothing to destroy before the first opening.
  if (comic_) comic_->Destroy();
  comic_ = Game().ObjMgr().CreateObject("Cartoon_dungeon", cartoonDungeon);
}

}  // namespace drovik
