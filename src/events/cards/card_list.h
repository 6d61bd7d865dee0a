#pragma once

#include <string>
#include <string_view>

// The names of the story-card sets, and how many pages each has. An `index` counts from 0 and a
// `number` from 1.
namespace drovik::CardList {

// The number of an outfit, a room or a pet is appended to these.
inline constexpr std::string_view DRESS_NUMLESS = "Dress/D";
inline constexpr std::string_view BG_NUMLESS = "BG/BG";
inline constexpr std::string_view PET_NUMLESS = "Pet/Pet";

// A part-time worker's hiring, their worry (gomin) at level 30, and their premium self.
std::string ALBAS(int index);
std::string ALBA_GOMINS(int index);
std::string ALBA_HAPPYS(int index);
std::string BUILDING(int number);
std::string PICTURE(int number);
std::string MNA(int number);
std::string CITY(int index);
std::string PLANETS(int index);

// Drovik's memories, which return at levels 200, 300, 400, 500 and 600.
inline constexpr std::string_view REMEMBER_200 = "Remember200";
inline constexpr std::string_view REMEMBER_250 = "Remember250";
inline constexpr std::string_view REMEMBER_300 = "Remember300";
inline constexpr std::string_view REMEMBER_350 = "Remember350";
inline constexpr std::string_view REMEMBER_400 = "Remember400";
inline constexpr std::string_view DUNGEON = "Dungeon";

// The number of pages; most sets have one.
int CARD_MAX(std::string_view set);

}  // namespace drovik::CardList
