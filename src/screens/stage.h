#pragma once

#include <array>
#include <functional>
#include <memory>

#include "core/ui/main_menu_entry.h"
#include "platform/engine/object.h"

namespace drovik {

// The empty layers of the one scene, from back to front, for each feature to build on. All of them
// lie in the middle of the screen, so places within them are the same as on the screen.
struct Stage : std::enable_shared_from_this<Stage> {
  explicit Stage(Object& root);

  // Runs `build` as a step of its own once the present one ends, so that the host can spread the
  // load of the scene. The stage lives until the last such step has run.
  void Then(std::function<void(Stage&)> build);

  Object& managers;  // components that have nothing to show

  // The street.
  Object& room;
  Object& sky;         // cities and planets
  Object& skyline;     // buildings and companies
  Object& wall;        // pictures and premium workers
  Object& pavement;    // workers
  Object& hero;        // Drovik
  Object& kerb;        // pets, the goose, the proxy earner
  Object& play_field;  // the tap area; what must be tapped for itself goes in front of it
  Object& visitors;    // the egg, the goblin, the flying can

  Object& hud;      // side buttons and the skill bar
  Object& header;   // the wallet
  Object& effects;  // flying coins and the tap score
  Object& offers;   // cards over the street, which must stay readable while it is tapped

  // Behind the menu bar: the category popup, which holds one panel per menu entry.
  Object& category_popup;
  Object& menu_bar;
  Object& side_game;  // the building site
  Object& popups;     // the shop and the plain popups of the main screen
  Object& treasure;   // the goblin's popups

  // Only windows hang here: the back key and the goblin treat anything shown in it as an open
  // window.
  Object& windows;
  Object& overlay;  // the message board, and whatever else must be above the windows

  // The hidden panels of the category popup, by eMainMenu value. Each has the size that the popup
  // leaves it between its title and the menu bar; fill its box().
  std::array<Object*, 14> panels{};
};

inline Object& PanelOf(Stage& stage, eMainMenu entry) {
  return *stage.panels[static_cast<int>(entry)];
}

// Lower numbers are created, and then started, first. Everything else comes after these.
enum CreationOrder : int {
  kRegistryOrder = -50,
  kNoticesOrder = -40,
  kMessagesOrder = -30,
  kManagersOrder = -20,
  kSaveOrder = -10,
  kWalletOrder = -5,
};

// The bands of the main screen.
inline constexpr Rect kHeaderBand{0, 443, 600, 138};
inline constexpr Rect kStreetBand{0, -6, 600, 760};
inline constexpr Rect kMenuBand{0, -449, 600, 126};

// The tabs above the buildings' panel and the remodelling panel.
inline constexpr Rect kRealEstateTabs{0, 274, 552, 58};

// The middle of the category popup. Whichever size it takes, its foot is hidden behind the menu
// bar.
inline constexpr Vec2 kCategoryPopupMiddle{0, -150};

}  // namespace drovik
