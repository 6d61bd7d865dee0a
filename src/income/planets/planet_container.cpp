/*
 * Sells planets and hands over the gold that their aliens donate. The isBoughtPlanets entries in
 * the run state decide everything shown: ShowPlanet copies one entry to the shop, the street, the
 * album and the ledger's owned flag. The pot itself belongs to TotalAsset, so this code only
 * displays it and asks for it to be paid out. Pot text and tints are refreshed every frame, but
 * the donation rate only on enabling and after a call to Buy_Planet.
 */
#include "income/planets/planet_container.h"

#include "core/currency_converter.h"
#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/notice_controller.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"
#include "income/assets/total_asset.h"
#include "income/purchase_check.h"
#include "income/shop_texts.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

// From this planet on, a purchase leaves a mark that outlasts a revival.
constexpr int kFirstAchievementPlanet = 2;

// Only the value 1 counts as bought.
bool IsBought(int planet) {
  return GameSave().isBoughtPlanets[planet] == 1;
}

}  // namespace

void PlanetContainer::OnEnable() {
  CancelReceiveMoney();
  SettotalDonationText();
  UpdateScreen();
}

void PlanetContainer::OnFrame() {
  GameSave().SavePlanet();
  SetText();
  UpdateScreen();
}

void PlanetContainer::Restore() {
  for (int i = 0; i < PlanetInfo::PlanetCount; ++i) ShowPlanet(i);
}

void PlanetContainer::ShowPlanet(int index) {
  const bool bought = IsBought(index);
  Game().totalAsset->planets[index]->isPurchase = bought;
  m_Planets[index]->SetShown(!bought);
  m_BoughtPlanets[index]->SetShown(bought);
  m_Icon[index]->SetShown(bought);
  m_PlanetWallIcon[index]->SetShown(bought);
  Game().card->planetsmallcard[index]->SetShown(bought);
}

void PlanetContainer::Buy_Planet(int index) {
  Save& save = GameSave();
  // The ownership test comes first, so a planet already bought is not paid for again.
  if (!IsBought(index) && Game().click->SpendGold(save.PlanetPurchaseCosts(index))) {
    // The entry must be set before ShowPlanet reads it, and ShowPlanet must run before SetCurrent,
    // which counts the isPurchase flag set there.
    save.isBoughtPlanets[index] = 1;
    PlayEffect("Upgrade");
    ShowPlanet(index);
    ShowCard(index);
    NoticeController::Instance()->Rescan(NoticeController::kPlanet);
    Game().totalAsset->SetCurrent();
    // With the payment, as TotalAsset::SaveWithWallet explains.
    save.SavePlanet();
    Game().click->SaveWallet();
    // Planets 0 and 1 leave no such mark. The key uses the index as it is, while the event counts
    // from 1: planet 2 is stored under number 2 and reported as 3.
    if (index >= kFirstAchievementPlanet) {
      PlainStore().SetInt(Key("Planets", index), 1);
      PlainStore().Flush();
    }
    FBAnalytics::SendEvent(Key("Planet_", index + 1));
  }
  SettotalDonationText();
}

void PlanetContainer::ShowCard(int index) const {
  Game().ObjMgr().ShowCardMessage(CardList::PLANETS(index));
}

void PlanetContainer::ShowReceiveMoneyPopup() {
  if (Game().totalAsset->TotalDonationFromPlanet <= 0) return;
  obj_ReceiveMoneyFromAlien->Show();
  // Only the aliens of bought planets appear in the popup, and this is set anew at each opening.
  for (int i = 0; i < PlanetInfo::PlanetCount; ++i) obj_BGAliens[i]->SetShown(IsBought(i));
  SetText();
}

void PlanetContainer::ReceiveMoeny() {
  // The pot is paid out and emptied first, so that the refresh after it runs with the new amount
  // of gold.
  Game().totalAsset->GetDonation();
  Game().click->UpdateScreen();
  PlayEffect("Reward");
  obj_ReceiveMoneyFromAlien->Hide();
}

void PlanetContainer::UpdateCostText() {
  for (int i = 0; i < PlanetInfo::PlanetCount; ++i) {
    _planetBtnCostText[i]->SetText(GoldText(GameSave().PlanetPurchaseCosts(i)));
  }
}

void PlanetContainer::SettotalDonationText() {
  const float ceramic = Game().d_Antique.AntiqueValue(eAntique::Ceramic);
  float per_second = 0;
  for (int i = 0; i < PlanetInfo::PlanetCount; ++i) {
    // The antique's factor applies to each bought planet: values of 10 and 20 with a factor of 1.5
    // show 45 per second.
    if (IsBought(i)) per_second += Config::PLANETS_VALUE[i] * ceramic;
  }
  txt_totalDonationPerSec->SetText(GoldText(per_second) + Tr("U35") +
                                   Colored(AntiqueBuffText(eAntique::Ceramic), "orange"));
}

void PlanetContainer::SetText() {
  txt_ReceiveMoney->SetText(PriceText(Game().totalAsset->TotalDonationFromPlanet));
}

void PlanetContainer::UpdateScreen() {
  for (int i = 0; i < PlanetInfo::PlanetCount; ++i) {
    // The tint follows the player's gold alone, so it is also worked out for planets already
    // bought.
    m_PlanetsImage_Color[i]->color =
        CanAfford(GameSave().PlanetPurchaseCosts(i)) ? affordable : standard;
  }
}

}  // namespace drovik
