#include <algorithm>
#include <numeric>
#include <span>

#include "core/state/save.h"
#include "platform/engine/numbers.h"

namespace drovik {
namespace {

int Sum(std::span<const int> counts) {
  return std::accumulate(counts.begin(), counts.end(), 0, SaturatingAdd);
}

bool AllOwned(std::span<const int> counts) {
  return std::ranges::all_of(counts, [](int count) { return count > 0; });
}

bool Holds(std::span<const int> counts, int index) {
  return index >= 0 && index < std::ssize(counts);
}

int CountAt(std::span<const int> counts, int index) {
  return Holds(counts, index) ? counts[index] : 0;
}

}  // namespace

void Save::AlbaLvUp(int alba) {
  albaLevels[alba] = SaturatingAdd(albaLevels[alba], 1);
  ShowAlbaMilestone(alba);
  SetAlbaData(alba);
}

void Save::AddAlbaLv(int alba, int levels) {
  for (int i = 0; i < levels; ++i) AlbaLvUp(alba);
}

int Save::GetAlbaLvSum() const {
  return Sum(albaLevels);
}

int Save::GetCityLvSum() const {
  return Sum(lv_city);
}

int Save::GetAlbaLvUpCoupon(int alba, int slot) const {
  return CountAt(itemData_LvUpCoupon, alba * kCouponSlotsPerAlba + slot);
}

void Save::AddAlbaLvUpCoupon(int alba, int slot, int add) {
  const int index = alba * kCouponSlotsPerAlba + slot;
  if (!Holds(itemData_LvUpCoupon, index)) return;
  itemData_LvUpCoupon[index] = std::max(SaturatingAdd(itemData_LvUpCoupon[index], add), 0);
}

bool Save::HasItem(int type, int slot) const {
  switch (type) {
    case kDress:
      return CountAt(itemData_Dress, slot) > 0;
    case kRoom:
      return CountAt(itemData_Room, slot) > 0;
    case kPet:
      return CountAt(itemData_Pet, slot) > 0;
    default:
      return false;
  }
}

int Save::CountPets() const {
  return Sum(itemData_Pet);
}

void Save::TrExpUp() {
  tr_exp = SaturatingAdd(tr_exp, 1);
  SaveTrLv();
}

bool Save::IsAlbaKaksung(int number) const {
  return CountAt(albaLevels, number - 1) >= kKaksungLevel;
}

bool Save::IsMnaBuffed(int number) const {
  return CountAt(counterM, number - 1) > 0;
}

bool Save::IsRealEstatePurchased(int land) const {
  return CountAt(counter, land) == 1;
}

bool Save::IsGetAllAlbaOpen() const {
  return AllOwned(albaLevels);
}

bool Save::IsGetAllBuildingOpen() const {
  return AllOwned(counter);
}

bool Save::IsGetAllPictureOpen() const {
  return AllOwned(counterp);
}

bool Save::IsGetAllHappyOfAlbaOpen() const {
  return AllOwned(alba20Level);
}

bool Save::IsGetAllMnaOpen() const {
  return AllOwned(counterM);
}

bool Save::IsGetAllCityOpen() const {
  return AllOwned(lv_city);
}

bool Save::IsGetAllPlanetOpen() const {
  return std::ranges::count(isBoughtPlanets, 0) == 0;
}

}  // namespace drovik
