#pragma once

#include <span>
#include <string>

namespace drovik {

// The ids of the rare items. Outfits ("dresses"), rooms and pets each have a run of ids.
namespace BonusItem_Rare {
inline constexpr int COUPON_1UP = 0;
inline constexpr int COUPON_5UP = 1;   // worth two levels
inline constexpr int COUPON_10UP = 2;  // worth three
inline constexpr int DRESS_1 = 10, DRESS_5 = 14;
inline constexpr int ROOM_1 = 100, ROOM_11 = 110;
inline constexpr int PET_1 = 200, PET_6 = 205;
}  // namespace BonusItem_Rare

// Draws and grants the goblin's rare prizes.
namespace RareItem {

// 0 to 3 at exactly treasure levels 2, 10, 20 and 30, each of which brings in something new;
// else 4.
int GetMode();

int GetCoupon();
int GetDressAndRoom();
int GetPet();
// Levels 10 and 20 give only the kind that they bring in, unless `all` asks for the earlier kinds
// too.
int GetItemIdx(bool all);
inline int GetItemIdxAll() {
  return GetItemIdx(true);
}

// Its name in PrefebList; empty for an unknown id.
std::string GetSeletedItem(int idx);
// Grants and saves the item, and returns the text that tells the player.
std::string GetRareItem(int itemIdx);

// These do not save. `type` is the coupon's kind, or a Save::ItemType.
void AddCoupon(int id, int type);
void AddRareItem(int type, int id);
// How many are owned of each item of a Save::ItemType; empty for any other type.
std::span<int> CountsOf(int type);

}  // namespace RareItem
}  // namespace drovik
