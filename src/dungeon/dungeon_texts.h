#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ref.h"

// Lines that several screens of the dungeon have in common.
namespace drovik {

class Text;

// "Gold bars : 1,200"
std::string AmountLine(std::string_view term, float amount);
// What the two flat upgrades add to a tap, with `gap` between them.
std::string AddsLine(std::string_view gap);
// "<color=yellow>12%</color> / 100 % (max)"
std::string BonusOutOfMaximum();

// The balances at the top of a screen.
struct DungeonWallet {
  Wire<Text> txt_myGoldbar;
  Wire<Text> txt_mana;
  Wire<Text> txt_goldMana;

  void Refresh() const;
};

}  // namespace drovik
