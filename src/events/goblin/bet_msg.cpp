/*
 * Runs the goblin's bet from the hint about a pet's bonus to the payment. The prize is drawn once,
 * in DrawContents, and kept in prize_, so that the can's content and the payment in EndOpenCan
 * come from the same draw. The close button stays hidden until the prize has been paid, and the
 * back key follows the button.
 */
#include "events/goblin/bet_msg.h"

#include <algorithm>

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/prefeb_list.h"
#include "events/goblin/rare_item.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

// The gold prize, in seconds of income.
constexpr float kLeastCoinSeconds = 60;
constexpr float kMostCoinSeconds = 120;

constexpr std::string_view kWinTitle = "U111";
constexpr std::string_view kBigWinTitle = "U515";
constexpr std::string_view kRareTitle = "P18";

}  // namespace

void BetMsg::OnCreate() {
  closeBtn->Hide();
  ChkBuffPet();
}

void BetMsg::ChkBuffPet() {
  const Save& save = GameSave();
  // The entries stand in the order of the icons in buffPet, because one index serves both.
  const std::pair<float, std::string_view> buffs[] = {{save.GetGoldenManaBuffByPet(), "U523"},
                                                      {save.GetFailBuffByPet(), "U524"},
                                                      {save.GetRareBuffByPet(), "U525"}};
  for (std::size_t i = 0; i < buffPet.size(); ++i) {
    const auto& [buff, term] = buffs[i];
    if (buff <= 0) continue;
    buffPet[i]->Show();
    // Returning here means that just the first positive buff is announced, as there is one text
    // line for all three.
    return resultMsg->SetText(Replace(Tr(term), "#", Percent(buff, 0)));
  }
}

void BetMsg::OnPick() {
  // OnClickCan has just cleared the text that explains the icon, so the icon goes with it. Hiding
  // all three saves remembering which one was shown.
  for (const auto& icon : buffPet) icon->Hide();
}

ThreeCanPopup::Contents BetMsg::DrawContents() {
  prize_ = DrawBetPrize();
  const std::string dud(PrefebList::TgItem_Fail);
  return {prize_.Resource(), {dud, dud}};
}

void BetMsg::EndOpenCan() {
  const bool dud = IsFailJackpot();
  // The combo counts duds in a row, so any other prize ends it. This precedes PayPrize, which
  // raises the combo for a dud.
  if (!dud) GameSave().failJackpotCombo = 0;
  PlayEffect(dud ? "Fail" : "Reward");
  PayPrize();
  closeBtn->Show();
}

void BetMsg::PayPrize() {
  using enum BonusItem;
  // Rare ids and BonusItem values overlap: 0 is both COUPON_1UP and FAIL. The flag must therefore
  // be tested before the cast below. GetRareItem also grants the item, so it may run only once for
  // each prize.
  if (prize_.isRareItem) return ShowResult(kRareTitle, RareItem::GetRareItem(prize_.itemIdx));

  switch (static_cast<BonusItem>(prize_.itemIdx)) {
    case MANA:
      return PayMana(1, kWinTitle, "U516");
    case MANAx2:
      return PayMana(2, kWinTitle, "U517");
    case MANAx5:
      return PayMana(5, kWinTitle, "U518");
    case MANAx10:
      return PayMana(10, kBigWinTitle, "U519");
    case GOLDMANA:
    case GOLDMANAx5:  // a grander can, but the same single drop
      Game().click->AddCashsuper(1);
      return ShowResult(kBigWinTitle, Tr("U520"));
    case COIN: {
      // At 50 gold per second the prize lies between 3000 and 6000. It is kept in a variable
      // because the amount paid and the amount shown must come from one draw.
      const float gold =
          GameSave().GetGoldPerSec() * Random().Range(kLeastCoinSeconds, kMostCoinSeconds);
      Game().click->AddGold(gold);
      return ShowResult(kWinTitle, Replace(Tr("U522"), "#", GoldText(gold)));
    }
    case FAIL:
      return CountFailJackpot();
  }
}

void BetMsg::PayMana(int amount, std::string_view title, std::string_view term) {
  Game().click->AddCash(amount);
  ShowResult(title, Tr(term));
}

void BetMsg::CountFailJackpot() {
  Save& save = GameSave();
  // The total stops at the largest integer instead of overflowing.
  save.failJackpot = SaturatingAdd(save.failJackpot, 1);
  // A single dud is no combo yet, and sets no record.
  const bool combo = ++save.failJackpotCombo > 1;
  // The second dud in a row brings the combo to 2 and may set a record; the first leaves it at 1
  // and is just logged.
  if (combo) {
    save.failJackpotComboMax = std::max(save.failJackpotComboMax, save.failJackpotCombo);
  } else {
    Log(Key("Fail Jackpot! = ", save.failJackpot));
  }
  // Comes after all the counters have changed, so that the save sees their new values.
  save.SaveFailJackpot();

  ShowResult(combo ? "U533" : "U532", Tr(combo ? "U535" : "U534") + "\n\n" + Tr("U536") +
                                          std::to_string(save.failJackpot) + "\n" + Tr("U537") +
                                          std::to_string(save.failJackpotCombo));
}

void BetMsg::ShowResult(std::string_view title, std::string text) {
  titleMsg->SetText(Tr(title));
  resultMsg->SetText(std::move(text));
}

void BetMsg::OnBackKey() {
  if (closeBtn->IsShown()) OnClickClose();
}

}  // namespace drovik
