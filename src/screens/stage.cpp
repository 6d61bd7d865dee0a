#include "screens/stage.h"

#include "core/ui/main_menu_entry.h"
#include "platform/engine/services.h"
#include "platform/engine/store.h"
#include "screens/kit/basics.h"

namespace drovik {
namespace {

constexpr float kPanelWidth = 560;
constexpr float kFullPanelTop = 288;
constexpr float kHalfPanelTop = 34;

float PanelTop(eMainMenu entry) {
  using enum eMainMenu;
  if (entry == m_Building || entry == m_Remodeling) return kRealEstateTabs.bottom() - 6;
  return entry == m_Drovik ? kHalfPanelTop : kFullPanelTop;
}

}  // namespace

Stage::Stage(Object& root)
    : managers(root.AddChild("Managers")),
      room(root.AddChild("Room")),
      sky(root.AddChild("Sky")),
      skyline(root.AddChild("Skyline")),
      wall(root.AddChild("Wall")),
      pavement(root.AddChild("Pavement")),
      hero(root.AddChild("Hero")),
      kerb(root.AddChild("Kerb")),
      play_field(root.AddChild("PlayField", kStreetBand)),
      visitors(root.AddChild("Visitors")),
      hud(root.AddChild("Hud")),
      header(root.AddChild("Header")),
      effects(root.AddChild("Effects")),
      offers(root.AddChild("Offers")),
      category_popup(root.AddChild("MenuPopup")),
      menu_bar(root.AddChild("MainMenu")),
      side_game(root.AddChild("SideGame")),
      popups(root.AddChild("Popups")),
      treasure(root.AddChild("Treasure")),
      windows(root.AddChild("Messages")),
      overlay(root.AddChild("Overlay")) {
  for (int entry = 0; Object * &panel : panels) {
    const float top = PanelTop(static_cast<eMainMenu>(entry));
    panel =
        &kit::AddHidden(category_popup, Key("Panel", entry++),
                        Rect::FromEdges(-kPanelWidth / 2, kMenuBand.top(), kPanelWidth / 2, top));
  }
}

void Stage::Then(std::function<void(Stage&)> build) {
  AddBuildStep([stage = shared_from_this(), build = std::move(build)] { build(*stage); });
}

}  // namespace drovik
