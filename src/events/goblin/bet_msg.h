#pragma once

#include <string_view>

#include "events/goblin/bonus_item.h"
#include "events/goblin/three_can_popup.h"

namespace drovik {

// The goblin's bet. The cans that were not picked always turn out to be duds, so a picked dud
// makes three in a row: a "fail jackpot", which the achievements count.
class BetMsg final : public ThreeCanPopup {
 public:
  Wire<Text> titleMsg;
  // The pets that better the odds of golden mana, of a dud and of a rare item. They begin hidden.
  std::array<Wire<Object>, 3> buffPet;

  // Does nothing before the result, since the stake has been paid.
  void OnBackKey();

 private:
  void OnCreate() override;
  void OnPick() override;
  Contents DrawContents() override;
  void EndOpenCan() override;

  bool IsFailJackpot() const { return prize_.Is(BonusItem::FAIL); }
  void ChkBuffPet();
  void PayPrize();
  void PayMana(int amount, std::string_view title, std::string_view term);
  void CountFailJackpot();
  void ShowResult(std::string_view title, std::string text);

  BetPrize prize_;
};

}  // namespace drovik
