/*
 * Gives each spawnable popup or item a short name, and one function that turns such a name into
 * its resource path. Fixed names are constants, while numbered ones are built on request.
 */
#pragma once

#include <string>
#include <string_view>

// The names of the popups and dropped items that ObjectManager spawns.
namespace drovik::PrefebList {

// Where the scene registers the resource of that name.
inline std::string Path(std::string_view name) {
  // The names below leave this prefix out, because it is added here: "ConfirmQuit" becomes
  // "Prefebs/ConfirmQuit".
  return "Prefebs/" + std::string(name);
}

// These views point at literals and may be kept for as long as the program runs.
inline constexpr std::string_view Achievement = "Achievement";
inline constexpr std::string_view CardMessage = "CardMessage";
inline constexpr std::string_view ConfirmQuit = "ConfirmQuit";
inline constexpr std::string_view Inventory = "Inventory";
inline constexpr std::string_view Leaderboards = "Leaderboards";
inline constexpr std::string_view Restart = "Restart";
inline constexpr std::string_view Revival = "Revival";
inline constexpr std::string_view SaveOption = "SaveOption";
inline constexpr std::string_view TrLvUpMsg = "TrLvUpMsg";
inline constexpr std::string_view Update = "Update";
// The window of a single board.
inline std::string Leaderboard(int board) {
  // Board 3 gives "Leaderboard3". The string is returned by value, so store it before taking a
  // view that must outlive the call's expression.
  return "Leaderboard" + std::to_string(board);
}

// A slash inside a name simply becomes part of the path, as in "Prefebs/TreasureGoblin/GetMsg".
inline constexpr std::string_view TgGetMsg = "TreasureGoblin/GetMsg";
inline constexpr std::string_view TgLuckyMsg = "TreasureGoblin/LuckyMsg";
inline constexpr std::string_view TgBetMsg = "TreasureGoblin/BetMsg";

inline constexpr std::string_view TgItem_Fail = "TreasureGoblin/Items/Fail";
inline constexpr std::string_view TgItem_Coin = "TreasureGoblin/Items/Coin";
inline constexpr std::string_view TgItem_Mana = "TreasureGoblin/Items/Mana";
inline constexpr std::string_view TgItem_Manax2 = "TreasureGoblin/Items/Manax2";
inline constexpr std::string_view TgItem_Manax5 = "TreasureGoblin/Items/Manax5";
inline constexpr std::string_view TgItem_Manax10 = "TreasureGoblin/Items/Manax10";
inline constexpr std::string_view TgItem_GoldMana = "TreasureGoblin/Items/GoldMana";
inline constexpr std::string_view TgItem_GoldManax5 = "TreasureGoblin/Items/GoldManax5";

// The number in the constant is not the one in the resource: 1UP, 5UP and 10UP map to Coupon1,
// Coupon2 and Coupon3.
inline constexpr std::string_view RareItem_Coupon_1UP = "TreasureGoblin/Items/Coupon1";
inline constexpr std::string_view RareItem_Coupon_5UP = "TreasureGoblin/Items/Coupon2";
inline constexpr std::string_view RareItem_Coupon_10UP = "TreasureGoblin/Items/Coupon3";
// All five dresses share one resource, as do all eleven rooms.
inline constexpr std::string_view RareItem_Dress = "TreasureGoblin/Items/Item_Dress";
inline constexpr std::string_view RareItem_Room = "TreasureGoblin/Items/Item_Room";
// Pets 1 to 6.
inline std::string RareItem_Pet(int number) {
  // The number is not checked; 6 gives a name ending in "Item_Pet6".
  return "TreasureGoblin/Items/Item_Pet" + std::to_string(number);
}

}  // namespace drovik::PrefebList
