#pragma once

#include <string>

#include "screens/kit/panels.h"

// Pieces that the shops of income sources share.
namespace drovik {

// A row's income is quieter than its price.
inline constexpr const char* kIncomeStyle = "<size=18><color=#5b4679>@</color></size>";

struct ShopFrame {
  Object& board;  // a dark plate across the top
  Object& rows;   // the list below it
};
ShopFrame AddShopFrame(Object& panel, float board_height);

// The left part of a row with a thumbnail, between that and a button on the right.
Rect RowTextPlace(float y, float height, float right);
// The place in a thumbnail that lets any look of that building fill it.
Rect BuildingIconPlace(int land);

// A price on a button, after a coin. Returns the price.
Text& AddPriceTag(Button& button);
// Keeps the button green while `row` is tinted as affordable, and grey otherwise.
void FollowTint(Button& button, Image& row);

// A hidden picture that springs up when it is bought.
Image& AddBelonging(Object& layer, std::string name, const Rect& place, Sprite sprite);
// A night sky with stars down both sides.
Object& AddStarrySky(Object& parent, const Rect& place);
Sprite WorkerBody(int alba);

}  // namespace drovik
