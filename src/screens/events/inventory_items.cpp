#include "screens/events/inventory_items.h"

#include "events/inventory/inventory_buy_item.h"
#include "platform/engine/services.h"
#include "screens/kit/figure.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

constexpr float kTileSide = 104;
constexpr Color kMissingTint{0.42f, 0.38f, 0.5f, 1};
// What can be done with the item.
constexpr Rect kAction{196, 0, 136, 80};
constexpr Rect kBadge{33, 33, 34, 34};

// The cover of a prize that is still to be won. A tap on it tells where the prize comes from.
Object& AddMysteryCover(Object& tile, kit::Operation pick) {
  Object& cover = kit::AddHidden(tile, "Mystery");
  kit::Clicky(kit::AddHotspot(cover, std::move(pick), tile.box()));
  kit::AddSprite(cover, "Badge", kBadge, "icons/mystery");
  return cover;
}

}  // namespace

Image& AddOutfitIcon(Object& frame, Sprite sprite) {
  return kit::AddPortrait(frame, frame.box().Inset(3), std::move(sprite)).body;
}

Image& AddRoomIcon(Object& frame, Sprite sprite) {
  Object& view = frame.AddChild("View", frame.box().Inset(8));
  view.clips = true;
  return kit::AddSprite(view, "Room", {0, 0, view.size.x, 2 * view.size.y}, std::move(sprite));
}

Image& AddPetIcon(Object& frame, Sprite sprite) {
  return kit::AddSprite(frame, "Pet", frame.box().Inset(8), std::move(sprite));
}

void AddItemTile(InventoryBuyItem& tab, int index, kit::Operation pick, AddItemIcon add_icon) {
  Object& tile =
      kit::Clicky(kit::AddHotspot(tab.object(), pick, {0, 0, kTileSide, kTileSide})).object();
  Image& ground = tile.Add<Image>(kit::Framed(kWhite));
  Image& icon = add_icon(tile, tab._iconSprites[index]);
  Object& label =
      kit::AddSlab(tile, "Label", {0, -39, kTileSide, 26}, kit::Flat(kit::kInk, 10)).object();
  Text& name =
      kit::AddText(label, "Name", {0, 0, kTileSide - 6, 26}, kit::Light(16), tab.Name(index));
  Object& price_tag = kit::AddSprite(tile, "ForSale", kBadge, "icons/mana").object();
  const bool for_sale = tab.IsForSale(index);

  if (!tab.IsFree(index)) {
    auto& slot = tile.Add<RareItemImage>();
    slot.item_type = tab.type();
    slot.get_type = for_sale ? eGET_TYPE::buy : eGET_TYPE::treasure;
    slot.slotIdx = tab.SlotOf(index);
    slot.itemName = name;
    slot.hiddenImg = AddMysteryCover(tile, std::move(pick));
  }

  tab.previewed.Add(tile, [&tab, &ground, &icon, &price_tag, index, for_sale](int previewed) {
    const bool owned = tab.IsOwned(index);
    ground.color = index == previewed ? kit::kGold : owned ? kWhite : kit::kStone;
    icon.color = owned || for_sale ? kWhite : kMissingTint;
    price_tag.SetShown(for_sale && !owned);
  });
}

void FillItemDetails(InventoryBuyItem& tab, Object& details, AddItemIcon add_icon) {
  tab._iconImage = add_icon(kit::AddThumbnail(details), {});
  tab._desText =
      kit::AddText(details, "Description", {-25, 0, 296, 92}, kit::Dark(21, Align::Left));

  Button& buy =
      kit::Clicky(kit::AddButton(details, OPERATION(tab, PurchasePopUp), kAction, kit::kGreen));
  tab._buyBtn = buy;
  kit::AddText(buy.object(), "Label", {0, 19, 116, 28}, kit::Outlined(22), Tr("Inventory_Buy"));
  tab._costText = kit::AddAmount(buy.object(), "Price", {0, -13, 92, 30}, "icons/mana");

  Object& rare = kit::AddSlab(details, "Rare", kAction, kit::Framed(kit::kSlate)).object();
  tab._ananymousBtn = rare;
  kit::AddSprite(rare, "Icon", {0, 16, 38, 38}, "icons/mystery");
  kit::AddText(rare, "Label", {0, -19, 124, 30}, kit::Light(18), Tr("Inventory_Rare"));

  Object& chosen = kit::AddSlab(details, "Chosen", kAction, kit::Framed(kit::kCream)).object();
  tab._selectedBtn = chosen;
  kit::AddSprite(chosen, "Icon", {0, 15, 40, 40}, "icons/check");
  kit::AddText(chosen, "Label", {0, -19, 120, 28}, kit::Dark(20), Tr("Inventory_Chosen"));
}

}  // namespace drovik
