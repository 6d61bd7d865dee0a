#pragma once

#include <array>
#include <string_view>

#include "core/config.h"
#include "platform/engine/component.h"

namespace drovik {

// The album. Each story has a small card, hidden until the story is unlocked, that shows it again
// whatever the player's card switch says. The album stores nothing: it follows from the run state.
// A `number` counts from 1, anything else from 0.
class Card final : public Component {
 public:
  // The levels at which Drovik's memories return.
  static constexpr std::array<int, 5> kRememberLevels{200, 300, 400, 500, 600};

  template <std::size_t N>
  using Cards = std::array<Wire<Object>, N>;

  Cards<Config::ALBA_CNT> albaSmallCards;         // hired
  Cards<Config::ALBA_CNT> alba20SmallCards;       // at level 30
  Cards<Config::ALBA_CNT> alba20HappySmallCards;  // bought as a premium worker
  Cards<Config::LAND_CNT> landsmallcard;
  Cards<Config::PICTURE_CNT> picturesmallCard;
  Cards<Config::MNA_CNT> mnaSmallCard;
  // In the order of CardList::CITY. Each lies in a pocket of its own, and the pockets are siblings.
  Cards<Config::CITY_CNT> citySmallCard;
  Cards<Config::PLANET_CNT> planetsmallcard;
  Cards<kRememberLevels.size()> remembercard;
  Template cartoonDungeon;
  Wire<Object> dungeonSmallCard;

  // The story that a level brings back; empty for most levels.
  static std::string_view RememberSetOf(int level);

  // Shows the cards of all that the loaded state has unlocked.
  void Restore();
  // Shows the cards of the memories that Drovik's level has reached.
  void ActivationRemeberCard();
  // Shows the card of the city that the current language puts in that slot of the city screen.
  void UnlockCity(int slot);
  // Tells the memory of Drovik's present level, if it has one.
  void OpenRememberCard();

  void ShowAlbaCard(int cardIndex);
  void ShowAlbaGominCard(int cardIndex);
  void ShowAlbaHappyCard(int cardIndex);
  void LandSmallCard(int number);
  void PictureCard(int number);
  void PopMnaCard(int number);
  void CitySmallCard(int number);
  void PlanetSmallCard(int index);
  void OnClickRemember(int index);
  void RichTowerSmallCard();

 private:
  void OnEnable() override;

  // A closed comic is only hidden, so each replay would otherwise leave one behind.
  Ref<Object> comic_;
};

}  // namespace drovik
