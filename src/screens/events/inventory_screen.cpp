#include "screens/events/collections.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "events/inventory/bg.h"
#include "events/inventory/cloth.h"
#include "events/inventory/inventory.h"
#include "events/inventory/inventory_pet.h"
#include "events/inventory/inventory_popup.h"
#include "events/inventory/otjang.h"
#include "events/inventory/pet_container.h"
#include "events/inventory/tab_bg.h"
#include "events/inventory/tab_otjang.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "platform/text/number_format.h"
#include "platform/widgets/grid.h"
#include "screens/events/inventory_items.h"
#include "screens/events/wardrobe.h"
#include "screens/income/coupons.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr Vec2 kSize{584, 920};
constexpr Rect kPreview{0, 222, 552, 224};
constexpr Rect kDetails{0, 50, 552, 104};
constexpr Rect kList = Rect::FromEdges(-280, -444, 280, -8);
constexpr int kColumns = 5;

struct TabLook {
  const char* icon;
  const char* term;
};
constexpr std::array<TabLook, Inventory::Max> kTabs{{{"icons/shirt", "Inventory_Outfits"},
                                                     {"icons/home", "Inventory_Rooms"},
                                                     {"icons/paw", "Inventory_Pets"},
                                                     {"icons/ticket", "Inventory_Coupons"}}};

// A tab has a button, a page in the list, and details that are shown along with the page.
struct Tab {
  Object& page;
  Object& details;
};

Tab AddTab(Inventory& inventory, Object& panel, Object& list, int index) {
  const float x = 139.0f * (static_cast<float>(index) - 1.5f);
  Button& button = kit::Clicky(
      kit::AddButton(panel, OPERATION(inventory, OnClickTab, index), {x, 382, 134, 76}, kWhite));
  kit::AddSprite(button.object(), "Icon", {0, 14, 38, 38}, kTabs[index].icon);
  kit::AddText(button.object(), "Label", {0, -17, 120, 24}, kit::Dark(19), Tr(kTabs[index].term));
  inventory.tabNavis[index] = *button.image;
  inventory.newMarks[index] = kit::AddNoticeMark(button.object(), {56, 30});

  Object& page = kit::AddHidden(list, Key("Page", index));
  page.Add<Grid>(index == Inventory::Coupon ? 1 : kColumns, 8.0f, 4.0f);
  inventory.tabContents[index] = page;

  Object& details = kit::AddHidden(panel, Key("Details", index), kDetails);
  details.Add<Image>(kit::Framed(kit::kPaper, 18));
  inventory.tabOpened.Add(details,
                          [&details, index](int opened) { details.SetShown(opened == index); });
  return {page, details};
}

// The popup covers the wallet, so it shows the mana itself.
class ManaLabel final : public Component {
 public:
  explicit ManaLabel(Text& text) : text_(text) {}

 private:
  void OnLateFrame() override { text_->SetText(Grouped(Game().click->Mana())); }

  Ref<Text> text_;
};

// A window on the room, with Drovik in it. Returns the room's picture.
Image& AddPreview(Object& panel) {
  Object& frame = kit::AddSlab(panel, "Preview", kPreview, kit::Flat(kit::kInk, 7)).object();
  Object& view = frame.AddChild("View", frame.box().Inset(4));
  view.clips = true;
  frame.Add<ManaLabel>(kit::AddAmount(frame, "Mana", {196, 84, 140, 36}, "icons/mana"));
  return kit::AddSprite(view, "Room", {0, 16, 544, 690}, {});
}

InventoryPopup& AddConfirmation(Object& window) {
  Object& object = kit::AddHidden(window, "Confirmation");
  InventoryPopup& confirmation = object.Add<InventoryPopup>();
  const kit::Popup popup = kit::AddPopup(object, {460, 280}, {});
  confirmation.titleTxt = popup.title;
  kit::AddSprite(popup.panel, "Mana", {-160, 32, 72, 72}, "icons/mana");
  kit::AddText(
      popup.panel, "Question", {45, 30, 310, 100}, kit::Dark(27),
      WithParameters(Tr("Inventory_Confirm"), {{"Price", ToText(InventoryBuyItem::kPrice)}}));
  kit::Clicky(kit::AddTextButton(popup.panel, OPERATION(confirmation, Off), {-104, -80, 190, 68},
                                 kit::kStone, Tr("Inventory_NotNow")));
  Button& yes = kit::AddTextButton(popup.panel, OPERATION(confirmation, OnClickYes),
                                   {104, -80, 190, 68}, kit::kGreen, Tr("Inventory_Buy"));
  yes.clicked.Add(yes, [] { PlayEffect("Reward"); });
  return confirmation;
}

TabOtjang& FillOutfits(const Tab& tab, Object& preview) {
  TabOtjang& outfits = tab.page.Add<TabOtjang>();
  outfits._preview = AddDressedDrovik(preview, {0, -94}, 0.72f);
  for (int outfit = 0; outfit < Config::OTJANG_CNT; ++outfit) {
    outfits._iconSprites.push_back(OutfitSprite(outfit));
    AddItemTile(outfits, outfit, OPERATION(outfits, OnClickIcon, outfit), AddOutfitIcon);
  }
  FillItemDetails(outfits, tab.details, AddOutfitIcon);
  return outfits;
}

TabBG& FillRooms(const Tab& tab, Image& preview) {
  TabBG& rooms = tab.page.Add<TabBG>();
  rooms._bgImage = preview;
  for (int room = 0; room < Config::BG_CNT; ++room) {
    rooms._iconSprites.push_back(RoomSprite(room));
    AddItemTile(rooms, room, OPERATION(rooms, OnClickBg, room), AddRoomIcon);
  }
  FillItemDetails(rooms, tab.details, AddRoomIcon);
  return rooms;
}

InventoryPet& FillPets(const Tab& tab, Object& preview) {
  InventoryPet& pets = tab.page.Add<InventoryPet>();
  pets._imgPet = kit::AddSprite(preview, "Pet", {-128, -46, 108, 108}, {});
  pets._imgPet->object().Add<kit::Bob>(2.0f, 1.3f);
  for (int pet = 0; pet < Config::PET_CNT; ++pet) {
    pets._iconSprites.push_back(PetSprite(pet));
    AddItemTile(pets, pet, OPERATION(pets, OnClickPet, pet), AddPetIcon);
  }
  FillItemDetails(pets, tab.details, AddPetIcon);

  // It belongs to the pets' details, but lies over the preview's corner.
  Button& toggle = kit::Clicky(kit::AddButton(tab.details, OPERATION(pets, OnClickPetOnOffBtn),
                                              {202, 102, 124, 60}, kit::kInk));
  kit::AddSprite(toggle.object(), "Icon", {-32, 2, 36, 36}, "icons/paw");
  pets._txtBtnPetOnOff = kit::AddText(toggle.object(), "State", {22, 2, 60, 36}, kit::Light(27));
  return pets;
}

void FillCoupons(const Tab& tab) {
  AddCouponRows(tab.page, kit::kRowWidth);
  kit::AddSprite(tab.details, "Icon", {-222, 0, 80, 80}, "icons/ticket");
  kit::AddText(tab.details, "Hint", {46, 0, 430, 90}, kit::Dark(21, Align::Left),
               Tr("Inventory_CouponHint"));
}

}  // namespace

void BuildInventory(Object& window) {
  Inventory& inventory = window.Add<Inventory>();
  inventory.btnColor = kit::kPaper;
  const kit::Popup popup = kit::AddPopup(window, kSize, Tr("Inventory_Title"));
  Object& panel = popup.panel;
  kit::Clicky(popup.AddClose(OPERATION(inventory, OnClickClose)));

  Image& room = AddPreview(panel);
  Object& preview = *room.object().parent();
  Object& list = panel.AddChild("List", kList);
  const auto tab = [&](int index) { return AddTab(inventory, panel, list, index); };
  inventory._cloth = FillOutfits(tab(Inventory::Dress), preview);
  inventory._bg = FillRooms(tab(Inventory::Background), room);
  inventory._pet = FillPets(tab(Inventory::Pet), preview);
  FillCoupons(tab(Inventory::Coupon));
  inventory._scrollRect = list.Add<ScrollView>(ScrollView::Axis::Vertical);
  inventory._scrollRect->SetContent(*inventory.tabContents[Inventory::Dress]);

  InventoryPopup& confirmation = AddConfirmation(window);
  for (InventoryBuyItem* items : list.GetAll<InventoryBuyItem>()) items->_popup = confirmation;
}

}  // namespace drovik
