#include "screens/core/shop.h"

#include "core/ui/market.h"
#include "core/ui/menu_popup.h"
#include "core/ui/show_version.h"
#include "platform/engine/services.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

constexpr const char* kFreeMana = "FreeMana";
constexpr const char* kLinkRewards = "LinkRewards";

void AddShelf(Object& panel, std::string name, const Rect& place, std::string heading) {
  AddText(panel, "Heading", {0, place.top() + 20, place.width - 16, 32}, Soft(24, Align::Left),
          std::move(heading));
  panel.AddChild(std::move(name), place);
}

Object& Shelf(Stage& stage, std::string_view name) {
  return *stage.category_popup.Get<MenuPopup>()->shopPopup->Find(name);
}

}  // namespace

void BuildShop(Stage& stage) {
  MenuPopup& menu = *stage.category_popup.Get<MenuPopup>();
  Object& window = AddHidden(stage.popups, "Shop");
  menu.shopPopup = window;
  auto& market = window.Add<Market>();

  const Popup popup = AddPopup(window, {568, 780}, Tr("Menu_Shop"));
  Clicky(popup.AddClose(OPERATION(menu, ShopClose)));
  AddShelf(popup.panel, kFreeMana, {0, 212, 532, 200}, Tr("Shop_FreeMana"));
  AddShelf(popup.panel, kLinkRewards, {0, -104, 532, 340}, Tr("Shop_Gifts"));
  Clicky(AddCaptionedButton(popup.panel, OPERATION(market, SendEmail), {-116, -332, 300, 66}, kBlue,
                            "icons/mail", Tr("Shop_Support")));
  AddText(popup.panel, "Version", {170, -332, 180, 28}, Soft(19, Align::Right))
      .object()
      .Add<ShowVersion>();
}

Object& FreeManaShelf(Stage& stage) {
  return Shelf(stage, kFreeMana);
}

Object& LinkRewardShelf(Stage& stage) {
  return Shelf(stage, kLinkRewards);
}

}  // namespace drovik
