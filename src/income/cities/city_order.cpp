/*
 * Finds the base index of the city in a slot: the first six stay put, and the language reorders
 * the last four.
 */
#include "income/cities/city_order.h"

#include "platform/engine/services.h"
#include "platform/text/localization.h"

namespace drovik {
namespace {

// These values are positions in kCityTerms and must change along with it.
enum City : int { kTokyo = 6, kBeijing, kNewYork, kSeoul };

std::array<City, 4> LastFour(std::string_view language) {
  if (language == "ko") return {kTokyo, kBeijing, kNewYork, kSeoul};
  if (language == "ja") return {kSeoul, kBeijing, kNewYork, kTokyo};
  if (language == "zh-CN" || language == "zh-TW") return {kTokyo, kSeoul, kNewYork, kBeijing};
  return {kTokyo, kSeoul, kBeijing, kNewYork};
}

}  // namespace

int CityInSlot(int slot, std::string_view language) {
  // For "ja", slot 9 reads entry 3, which is Tokyo, and gives 6.
  return slot < kTokyo ? slot : LastFour(language)[slot - kTokyo];
}

int CityInSlot(int slot) {
  return CityInSlot(slot, Languages().current().code);
}

}  // namespace drovik
