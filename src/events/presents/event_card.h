#pragma once

#include <array>
#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

// Seven cards to page through, with a reward (a "bosang") of mana after the last. They wait behind
// an icon on the main screen, which goes once they have paid.
class EventCard final : public Component {
 public:
  static constexpr int kCardCount = 7;
  static constexpr std::string_view BOSANG_V37 = "bosang_v37";

  Wire<Object> icon;
  std::array<Wire<Object>, kCardCount> eventCard;  // they begin hidden

  void StartEvent() { eventCard.front()->Show(); }
  // Leaves the card of that number, counted from 1.
  void OnClickNext(int number);

 private:
  void OnStart() override;
  void Bosang();
};

}  // namespace drovik
