#pragma once

#include "platform/widgets/image.h"
#include "screens/kit/operation.h"

// How one item of the inventory looks, in the grid and in the details above it.
namespace drovik {

class InventoryBuyItem;

// Puts an item's picture into a square frame, and returns the image that holds `sprite`.
using AddItemIcon = Image& (*)(Object& frame, Sprite sprite);
Image& AddOutfitIcon(Object& frame, Sprite sprite);
Image& AddRoomIcon(Object& frame, Sprite sprite);
Image& AddPetIcon(Object& frame, Sprite sprite);

// Adds to the tab's own object.
void AddItemTile(InventoryBuyItem& tab, int index, kit::Operation pick, AddItemIcon add_icon);
void FillItemDetails(InventoryBuyItem& tab, Object& details, AddItemIcon add_icon);

}  // namespace drovik
