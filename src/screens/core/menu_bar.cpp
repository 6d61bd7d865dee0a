#include "screens/core/menu_bar.h"

#include "core/game_manager.h"
#include "core/ui/button_label.h"
#include "core/ui/menu_popup.h"
#include "core/ui/messages.h"
#include "core/ui/notice_controller.h"
#include "platform/engine/services.h"
#include "platform/widgets/grid.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {
namespace {

using namespace kit;
using enum eMainMenu;

struct BarEntry {
  eMainMenu entry;
  const char* icon;
  const char* term;
};
constexpr BarEntry kBar[] = {
    {m_Drovik, "icons/menu_drovik", "U13"},
    {m_Alba, "icons/menu_workers", "U14"},
    {m_Building, "icons/menu_buildings", "U15"},
    {m_Picture, "icons/menu_pictures", "U16"},
    {m_AlbaHappy, "icons/menu_premium", "U152"},
    {m_Mna, "icons/menu_companies", "U18"},
    {m_City, "icons/menu_cities", "U21"},
    {m_Planet, "icons/menu_planets", "U267"},
    {m_CrazyMan, "icons/menu_friends", "P278"},
    {m_Shop, "icons/menu_shop", "Menu_Shop"},
    {m_Training, "icons/menu_training", "AlbaTraining"},
    {m_Remodeling, "icons/menu_remodel", "Remodeling"},
    {m_AntiqueJar, "icons/menu_antiques", "AntiqueJar"},
    {m_Dungeon, "icons/menu_dungeon", "Menu_Dungeon"},
    {m_Revival, "icons/menu_revival", "Menu_Revival"},
};

struct SideEntry {
  eMainMenu entry;
  const char* icon;
  Rect place;
};
constexpr SideEntry kSides[] = {
    {b_Attendence, "icons/calendar", plan::kAttendanceButton},
    {b_Achievement, "icons/trophy", plan::kAchievementButton},
    {b_Ranking, "icons/ranking", plan::kRankingButton},
    {b_Option, "icons/gear", plan::kOptionButton},
    {b_Inventory, "icons/bag", plan::kInventoryButton},
    {b_Card, "icons/book", plan::kAlbumButton},
    {b_WorldMap, "icons/globe", plan::kWorldMapButton},
    {b_BatterySaveMode, "icons/battery", plan::kBatteryButton},
};

// A cell leaves room around its tile for the notice mark.
constexpr Rect kCell{0, 0, 106, 118};
constexpr Rect kTile{0, -2, 98, 102};

// Gilds the tile of its object while what it opens is shown.
class Highlight final : public Component {
 public:
  Highlight(Image& face, Object& opened) : face_(face), opened_(opened) {}

 private:
  void OnLateFrame() override { face_->slab->fill = opened_->IsShown() ? kGold : kCream; }

  Ref<Image> face_;
  Ref<Object> opened_;
};

// Only the name: the entry's ButtonLabel does the calling.
Operation NamedAfter(MainMenu& menu, eMainMenu entry) {
  return {OPERATION(menu, OnClickMainMenuBtn, entry).name};
}

void AddTile(Object& row, MainMenu& menu, const BarEntry& tile) {
  Object& cell = row.AddChild(NameOf(tile.entry), kCell);
  Button& button = AddButton(cell, NamedAfter(menu, tile.entry), kTile, kCream);
  Object& face = button.object();
  face.Add<ButtonLabel>(menu, tile.entry);
  AddSprite(face, "Icon", {0, 13, 60, 60}, tile.icon);
  button.label = AddText(face, "Label", {0, -29, 88, 26}, Dark(19), Tr(tile.term));

  MenuPopup& popup = *menu.menuPopup;
  if (tile.entry == m_Shop) {
    face.Add<Highlight>(*button.image, *popup.shopPopup);
  } else if (tile.entry <= m_AntiqueJar) {
    face.Add<Highlight>(*button.image, *popup.panels[static_cast<int>(tile.entry)]);
  }
}

void AddDungeonLock(Stage& stage, MainMenu& menu) {
  Object& cell = *MenuEntry(stage, m_Dungeon).parent();
  Object& lock = AddButton(cell, OPERATION(menu, OnClickLockNotice), kTile, kSlate).object();
  AddSprite(lock, "Icon", {0, 13, 54, 54}, "icons/lock");
  AddText(lock, "Label", {0, -29, 88, 26}, Light(19), Tr("Menu_Dungeon"));
  menu.menuPopup->obj_richTowerLock = lock;

  Object& notice = AddSlab(stage.overlay, "LockNotice", {0, kMenuBand.top() + 42, 460, 64},
                           {.fill = kInk, .radius = 22, .outline = 3, .outline_color = kGold})
                       .object();
  notice.Hide();
  notice.Add<SpringUp>();
  AddSprite(notice, "Icon", {-190, 0, 42, 42}, "icons/lock");
  menu.lockPopup = notice;
  menu.lockMsg = AddText(notice, "Message", {24, 0, 380, 52}, Light(24));
}

void AddNoticeMarks(Stage& stage) {
  auto& notices = stage.managers.Add<NoticeController>();
  notices.SetCreationOrder(kNoticesOrder);
  // The categories are in the order of the first entries.
  for (int entry = 0; Wire<Object> & mark : notices.noticeImgs) {
    mark = AddMenuMark(stage, static_cast<eMainMenu>(entry++));
  }
  notices.inventoryOpenMark = AddMenuMark(stage, b_Inventory);
  notices.albaTrainingMark = AddMenuMark(stage, m_Training);
  notices.remodelingMarks.emplace_back(AddMenuMark(stage, m_Remodeling));
  notices.antiqueMarks.emplace_back(AddMenuMark(stage, m_AntiqueJar));
  notices.txt_remodelingState =
      AddText(MenuEntry(stage, m_Remodeling), "Progress", {0, -8, 88, 22}, Outlined(17));
}

}  // namespace

void BuildMenuBar(Stage& stage) {
  auto& menu = stage.menu_bar.Add<MainMenu>();
  menu.menuPopup = *stage.category_popup.Get<MenuPopup>();
  Game().mainMenu = menu;

  AddSlab(stage.menu_bar, "Ground", kMenuBand, Flat(kPlum)).object().Add<Blocker>();
  AddSlab(stage.menu_bar, "Edge", {0, kMenuBand.top(), kMenuBand.width, 4}, Flat(kInk));
  ScrollView& bar = AddList(stage.menu_bar, "Entries", kMenuBand, Grid::kOneRow, 0);
  stage.windows.Get<Messages>()->scrollPanelMain = bar.object();
  for (const BarEntry& tile : kBar) AddTile(bar.content(), menu, tile);
  for (const auto& [entry, icon, place] : kSides) {
    AddIconButton(stage.hud, NamedAfter(menu, entry), place, icon)
        .object()
        .Add<ButtonLabel>(menu, entry);
  }

  AddDungeonLock(stage, menu);
  AddNoticeMarks(stage);
}

Object& MenuEntry(Stage& stage, eMainMenu entry) {
  const std::string name = NamedAfter(*Game().mainMenu, entry).name;
  Object* tile = stage.menu_bar.Find(name);
  return tile ? *tile : *stage.hud.Find(name);
}

Object& AddMenuMark(Stage& stage, eMainMenu entry) {
  Object& button = MenuEntry(stage, entry);
  return AddNoticeMark(button, button.size / 2 - Vec2{5, 4});
}

}  // namespace drovik
