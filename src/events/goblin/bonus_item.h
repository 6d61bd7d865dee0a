#pragma once

#include <string>

namespace drovik {

// The ordinary prizes of the can bet.
enum class BonusItem { FAIL, GOLDMANA, MANAx5, MANAx2, MANA, COIN, GOLDMANAx5, MANAx10 };

// What a bet wins.
struct BetPrize {
  bool isRareItem = false;
  int itemIdx = 0;  // a BonusItem, or a BonusItem_Rare when `isRareItem`

  bool Is(BonusItem item) const { return !isRareItem && itemIdx == static_cast<int>(item); }
  // Its name in PrefebList.
  std::string Resource() const;
};

// At the odds of the present treasure level and the worn pet.
BetPrize DrawBetPrize();

}  // namespace drovik
