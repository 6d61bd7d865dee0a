#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/inventory/pet_list.h"
#include "income/alba_data.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

constexpr float kPetDiscount = 0.95f;

float Discounted(float price, bool by_pet) {
  return by_pet ? price * kPetDiscount : price;
}

// Stored at once, since the price paid must not change when the pet comes or goes.
bool RecordSale(std::string_view prefix, int index, bool by_pet) {
  SecondStore().SetBool(Key(prefix, index), by_pet);
  return by_pet;
}

}  // namespace

float Save::DrovikCost() const {
  return Pow(1.05f, static_cast<float>(ceocount)) * 10 *
         Game().d_Antique.AntiqueValue(eAntique::Phone);
}

int Save::SkillUpgardeCost(int skill) const {
  return SaturatingAdd(_skillLv[skill], 1);
}

void Save::SetAlbaData(int alba) {
  float price = AlbaData::albaDefaultCosts[alba];
  // The price is infinite before level 100, which bounds the loop for any stored level.
  for (int level = 1; level <= albaLevels[alba] && std::isfinite(price); ++level) {
    price = RoundToEven(Pow(1.02f, static_cast<float>(level)) * price);
  }
  albaCosts[alba] = price;
}

float Save::AlbaCosts(int alba) const {
  return Discounted(albaCosts[alba] * Game().d_Antique.AntiqueValue(eAntique::Pipe),
                    OwnsPet(PetList::PIG));
}

float Save::RealEstatePurchaseCosts(int land) const {
  return Discounted(landCosts[land], OwnsPet(PetList::CRAN));
}

float Save::RealEstatePurchasedCosts(int land) const {
  return Discounted(landCosts[land], isLandSaleByPet[land]);
}

void Save::SetIsRealEstateSaleByPet(int land) {
  isLandSaleByPet[land] = RecordSale("isLandSaleByPet", land, OwnsPet(PetList::CRAN));
}

float Save::ArtPurchaseCosts(int picture) const {
  return Discounted(Config::PICTURE_COSTS[picture], OwnsPet(PetList::MEERKAT));
}

float Save::ArtPurchasedCosts(int picture) const {
  return Discounted(Config::PICTURE_COSTS[picture], isArtSaleByPet[picture]);
}

void Save::SetIsArtSaleByPet(int picture) {
  isArtSaleByPet[picture] = RecordSale("isArtSaleByPet", picture, OwnsPet(PetList::MEERKAT));
}

float Save::Alba20PurchaseCosts(int alba) const {
  return Discounted(Alba20Data::alba20DefaultCosts[alba], OwnsPet(PetList::CHAMELEON));
}

float Save::Alba20PurchasedCosts(int alba) const {
  return Discounted(Alba20Data::alba20DefaultCosts[alba], isAlba20SaleByPet[alba]);
}

void Save::SetIsAlba20SaleByPet(int alba) {
  isAlba20SaleByPet[alba] = RecordSale("isAlba20SaleByPet", alba, OwnsPet(PetList::CHAMELEON));
}

float Save::CompanyPurchaseCosts(int mna) const {
  return Discounted(Config::MNA_COSTS[mna], OwnsPet(PetList::ROCK));
}

float Save::CompanyPurchasedCosts(int mna) const {
  return Discounted(Config::MNA_COSTS[mna], isCompanySaleByPet[mna]);
}

void Save::SetIsCompanySaleByPet(int mna) {
  isCompanySaleByPet[mna] = RecordSale("isCompanySaleByPet", mna, OwnsPet(PetList::ROCK));
}

float Save::GetCityCost(int city) const {
  const auto level = static_cast<float>(lv_city[city]);
  return RoundToEven(Config::CITY_COSTS[city] * Pow(1.01f, (level + 1) * 0.5f * level));
}

float Save::CityPurchaseCosts(int city) const {
  return Discounted(GetCityCost(city), OwnsPet(PetList::HEDGEHOG));
}

float Save::PlanetPurchaseCosts(int planet) const {
  return Discounted(Config::PLANETS_COST[planet], OwnsPet(PetList::RACCOONS));
}

void Save::SetDosaCost() {
  const auto level = [this](int stat) { return static_cast<float>(countDosa[stat]); };
  for (int stat = 0; stat < Config::DOSA_STAT_CNT; ++stat) {
    costDosa[stat] = std::ceil(level(stat) * 0.5f);
  }
  // The first stat's level drives the growth of the second as well.
  const float growth = Pow(1.002f, level(0));
  tickValueDosa[0] = level(0) < 2 ? 10 : 8 + growth * 4 * level(0);
  tickValueDosa[1] = level(1) < 2 ? 10 : 8 + growth * 2.5f * level(1);
  tickValueDosa[2] = level(2) < 2 ? 300 : std::max(0.0f, 310 - 10 * level(2));
}

}  // namespace drovik
