/*
 * Buys, sells and revalues the assets of one category, reading prices through the member pointers
 * in AssetCategory and ownership from the flag on the shop row. Restore marks what is owned and
 * Init loads the market values, which Appreciate raises and SaveValues writes back. Buy and Sell
 * change gold, run state, row and wall together. A category's priceless asset can be owned, but it
 * is left out of the sums and cannot be sold.
 */
#include "income/assets/portfolio.h"

#include <algorithm>

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/assets/asset_category.h"
#include "income/assets/asset_controller.h"
#include "income/assets/total_asset.h"
#include "income/shop_texts.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {

Portfolio::Portfolio(const AssetCategory& category)
    : category_(category), assets_(category.steps.size()) {}

bool Portfolio::Owns(int index) const {
  return assets_[index].row->isPurchase;
}

int Portfolio::CountOwned() const {
  return static_cast<int>(
      std::ranges::count_if(assets_, [](const Asset& asset) { return asset.row->isPurchase; }));
}

float Portfolio::Price(int index) const {
  return (GameSave().*category_.price)(index);
}

float Portfolio::PricePaid(int index) const {
  return (GameSave().*category_.price_paid)(index);
}

bool Portfolio::Counts(int index) const {
  return Owns(index) && index != category_.priceless;
}

// Rounding comes once, after the sum: 10.4 and 10.4 give 21, not 20.
float Portfolio::Worth() const {
  float sum = 0;
  for (int i = 0; i < size(); ++i) sum += Counts(i) ? assets_[i].nowPrice : 0;
  return RoundToEven(sum);
}

float Portfolio::Paid() const {
  float sum = 0;
  for (int i = 0; i < size(); ++i) sum += Counts(i) ? PricePaid(i) : 0;
  return RoundToEven(sum);
}

void Portfolio::Restore() {
  const std::span<const int> counts = category_.counts(GameSave());
  for (int i = 0; i < size(); ++i) {
    assets_[i].row->isPurchase = counts[i] > 0;
    assets_[i].wall->SetShown(counts[i] > 0);
  }
}

void Portfolio::Init() {
  for (int i = 0; i < size(); ++i) assets_[i].nowPrice = StoredValue(i);
  SetCostBtnText();
}

// Without a stored value, the category's own first value is used. With never_loses, a stored 80
// for an asset bought at 100 loads as 100; otherwise it stays 80.
float Portfolio::StoredValue(int index) const {
  if (index == category_.priceless) return 0;
  const std::string key = category_.value_key(index);
  if (!PlainStore().Has(key)) return (GameSave().*category_.first_value)(index);
  const float stored = PlainStore().GetFloat(key, PricePaid(index));
  return category_.never_loses ? std::max(stored, PricePaid(index)) : stored;
}

// Unowned assets are written too. Their values mean nothing, and Buy replaces them with the price.
void Portfolio::SaveValues() const {
  for (int i = 0; i < size(); ++i) {
    PlainStore().SetFloat(category_.value_key(i), assets_[i].nowPrice);
  }
}

bool Portfolio::Buy(int index) {
  const float price = Price(index);
  // Ownership is tested first, so a second purchase of the same asset ends before gold is spent.
  if (Owns(index) || !Game().click->SpendGold(price)) return false;
  (GameSave().*category_.record_discount)(index);
  category_.counts(GameSave())[index] = 1;

  Asset& asset = assets_[index];
  asset.nowPrice = price;
  UpdatePriceText(index);
  asset.row->Purchase();
  asset.wall->Show();
  return true;
}

bool Portfolio::Sell(int index) {
  if (!Counts(index)) return false;
  Asset& asset = assets_[index];
  Game().click->AddGold(asset.nowPrice);
  category_.counts(GameSave())[index] = 0;
  PlainStore().Delete(Key(category_.count_key, index + 1));
  asset.row->Sale();
  asset.wall->Hide();
  UpdateNotice();
  return true;
}

float Portfolio::Step(int index) const {
  float step = category_.steps[index];
  // The category is recognised by its address, so a copy of kLandCategory would not match. Two
  // remodelings make the factor 3: a step of 10 becomes 30 before the antique's factor is applied.
  if (&category_ == &kLandCategory) {
    step *= static_cast<float>(1 + RemodelingCount(index, Game().d_Remodeling._type));
  }
  return step * Game().d_Antique.AntiqueValue(category_.antique);
}

// The rise is added, not compounded: a step of 10 with a buff of 1.5 adds 15 on each call, however
// high the price already is.
void Portfolio::Appreciate(float pet_buff) {
  for (int i = 0; i < size(); ++i) {
    if (Owns(i)) assets_[i].nowPrice += pet_buff * Step(i);
  }
}

void Portfolio::UpdateNotice() const {
  NoticeController::Instance()->Rescan(category_.notice);
}

void Portfolio::UpdatePriceText(int index) const {
  const Asset& asset = assets_[index];
  asset.row->SetPriceText(Tr("U333") + PriceText(PricePaid(index)),
                          Tr("U334") + PriceText(asset.nowPrice));
  // This is the same product that Appreciate adds when it is given this buff; the two must stay
  // alike for the row to show the real rise.
  const std::string rise = GoldText(TotalAsset::GetPetBuff() * Step(index));
  asset.row->riseTxt->SetText(index == category_.priceless
                                  ? Tr("AssetPriceless")
                                  : WithParameters(Tr("AssetRise"), {{"Amount", rise}}));
}

Routine Portfolio::Cor_PriceText() const {
  while (true) {
    for (int i = 0; i < size(); ++i) UpdatePriceText(i);
    co_await Wait(Config::WFS_1);
  }
}

void Portfolio::SetCostBtnText() const {
  for (int i = 0; i < size(); ++i) assets_[i].row->SetDefaultText(Price(i));
}

}  // namespace drovik
