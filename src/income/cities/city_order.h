#pragma once

#include <array>
#include <string_view>

#include "core/config.h"

// Prices and levels belong to the ten slots of the city shop. Which city a slot holds depends on
// the language, so that the dearest is always the player's own.
namespace drovik {

// In base order, which is that of their pictures and their stories.
inline constexpr std::array<std::string_view, Config::CITY_CNT> kCityTerms{
    "City_Taipei",    "City_Sydney", "City_Paris",   "City_London",  "City_Hongkong",
    "City_Singapore", "City_Tokyo",  "City_Beijing", "City_NewYork", "City_Seoul"};

// The base index of the city in a slot, for a language code such as "ko".
int CityInSlot(int slot, std::string_view language);
// For the current language.
int CityInSlot(int slot);

}  // namespace drovik
