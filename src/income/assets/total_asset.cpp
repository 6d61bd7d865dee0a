/*
 * Keeps the player's wealth up to date and saves it, with three endless routines over shared
 * state. One raises the market values in the four portfolios, one adds the planets' gifts to the
 * donation pot, and one stores both at intervals. Sales and the collecting of donations pass
 * through SaveWithWallet, so the wallet is written along with what was exchanged for it. Restore
 * only shows what is owned; the market values and the pot are loaded in OnStart.
 */
#include "income/assets/total_asset.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "income/assets/alba20.h"
#include "income/assets/asset_category.h"
#include "income/assets/item_buy.h"
#include "income/assets/mna_buy.h"
#include "income/assets/picture_buy.h"
#include "income/cities/city_buy.h"
#include "income/current_quest.h"
#include "income/planets/planet_container.h"
#include "income/purchase_check.h"
#include "income/shop_texts.h"
#include "income/workers/item_manager.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr std::string_view kDonationKey = "TotalDonationFromPlanet";
constexpr double kSaveSeconds = 5;

// A category of size 0 also reads "(MAX)", since none owned equals none available.
std::string Caption(int owned, int size) {
  return owned == size ? "(MAX)" : "(" + ToText(owned) + "/" + ToText(size) + ")";
}

std::string Caption(const Portfolio& portfolio) {
  return Caption(portfolio.CountOwned(), portfolio.size());
}

std::string Caption(std::span<const Wire<PurchaseCheck>> rows) {
  const auto owned = std::ranges::count_if(rows, [](const auto& row) { return row->isPurchase; });
  return Caption(static_cast<int>(owned), static_cast<int>(rows.size()));
}

}  // namespace

TotalAsset::TotalAsset()
    : lands(kLandCategory),
      pictures(kPictureCategory),
      alba20s(kAlba20Category),
      mnas(kMnaCategory) {}

void TotalAsset::Restore() {
  for (int alba = 0; alba < Config::ALBA_CNT; ++alba) itemManager->ShowProgress(alba);
  itemBuy->Restore();
  pictureBuy->Restore();
  alba20->Restore();
  MB->Restore();
  cityBuy->Restore();
  planetBuy->Restore();
}

void TotalAsset::OnStart() {
  // The stored values and the pot must be loaded before the routines start: UpdateFuncSaveAssets
  // saves before its first wait and could otherwise write zeros over them.
  InitLand();
  InitPicture();
  InitAlba20();
  InitMna();
  TotalDonationFromPlanet = PlainStore().GetFloat(kDonationKey);
  StartRoutine(TotalAssetUp());
  StartRoutine(UpdateFunc());
  StartRoutine(UpdateFuncSaveAssets());
  Game().saving.Add(*this, [this] { WriteAssets(); });
  isInit = true;
}

void TotalAsset::OnFrame() {
  totalAsset->SetText(Tr("U324") + PriceText(GetTotalAsset()));
}

// A pet buff of 0.5 gives 1.5; a buff of 0 gives 1, which leaves the rise as it is.
float TotalAsset::GetPetBuff() {
  return 1 + GameSave().GetAssetBuffByPet();
}

// Workers, cities and planets add nothing here, as only the four portfolios carry a market value.
float TotalAsset::GetTotalAsset() const {
  return RoundToEven(GetBuildingAsset() + GetPictureAsset() + GetAlba20Asset() + GetMnaAsset());
}

Routine TotalAsset::TotalAssetUp() {
  while (true) {
    for (Portfolio* portfolio : Portfolios()) portfolio->Appreciate(GetPetBuff());
    co_await Wait(Config::WFS_1);
  }
}

Routine TotalAsset::UpdateFunc() {
  while (true) {
    // The new gifts are added to what is still uncollected: a pot of 100 and 25 more make 125.
    SetDonation(TotalDonationFromPlanet + GameSave().HowManyDonationFromPlanet());
    co_await Wait(Config::WFS_1);
  }
}

Routine TotalAsset::UpdateFuncSaveAssets() {
  while (true) {
    SaveAssets();
    co_await Wait(kSaveSeconds);
  }
}

void TotalAsset::SaveAssets() {
  // After a wipe, these values would carry the old run into the new one.
  if (Game().MaySave() && !Game().click->bPlayingOthergame) WriteAssets();
}

void TotalAsset::SaveWithWallet() {
  Game().click->SaveWallet();
  SaveAssets();
}

void TotalAsset::WriteAssets() {
  for (const Portfolio* portfolio : Portfolios()) portfolio->SaveValues();
  PlainStore().SetFloat(kDonationKey, TotalDonationFromPlanet);
}

void TotalAsset::SetCurrent() {
  // Captions reach `currents` by position, so this order and the wiring of that array must agree.
  // It follows eAssetType, from alba to planet.
  const std::array captions{Caption(albas), Caption(lands), Caption(pictures), Caption(alba20s),
                            Caption(mnas),  Caption(citys), Caption(planets)};
  for (std::size_t i = 0; i < captions.size(); ++i) currents[i]->SetCurrentText(captions[i]);
}

void TotalAsset::StartTextUpdate(Routine price_texts) {
  // There is one handle for the text routine, so the old routine is stopped before its handle is
  // overwritten and can no longer be reached from here.
  StopTextUpdate();
  text_update_ = StartRoutine(std::move(price_texts));
}

void TotalAsset::SetCityCostBtnText() const {
  cityBuy->UpdateScreenCity();
}

void TotalAsset::SetPlanetCostBtnText() const {
  planetBuy->UpdateCostText();
}

void TotalAsset::SetDonation(float amount) {
  TotalDonationFromPlanet = amount;
  txt_DonationFromPlanet->SetText(PriceText(amount));
}

void TotalAsset::GetDonation() {
  // The gold is added before the pot is emptied because the amount is read from the pot. Saving
  // comes last, so that it sees both changes.
  Game().click->AddGold(TotalDonationFromPlanet);
  SetDonation(0);
  SaveWithWallet();
}

bool TotalAsset::Sell(Portfolio& portfolio, int index) {
  // A refused sale ends here without sound or saving, which lets SellAll run over all indices,
  // including unowned and priceless assets.
  if (!portfolio.Sell(index)) return false;
  PlayEffect("Sell");
  SaveWithWallet();
  SetCurrent();
  return true;
}

void TotalAsset::SellAll(Portfolio& portfolio) {
  for (int i = 0; i < portfolio.size(); ++i) Sell(portfolio, i);
}

void TotalAsset::OnClickSaleAlba20(int alba20Index) {
  if (!Sell(alba20s, alba20Index)) return;
  GameSave().SaveAlba20();
  PlainStore().Flush();
}

void TotalAsset::AllAlba20() {
  // This goes through the click handler instead of SellAll, so that each sale is also followed by
  // SaveAlba20 and a flush.
  for (int i = 0; i < alba20s.size(); ++i) OnClickSaleAlba20(i);
}

}  // namespace drovik
