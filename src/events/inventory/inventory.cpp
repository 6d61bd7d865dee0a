/*
 * Opens the popup on the outfit, room and pet now in use and on the tab opened last. The start and
 * later clicks share OnClickTab, which marks the tab as seen, shows its content alone, remembers
 * it and then tells the listeners.
 */
#include "events/inventory/inventory.h"

#include "core/game_manager.h"
#include "events/inventory/bg.h"
#include "events/inventory/inventory_pet.h"
#include "events/inventory/otjang.h"
#include "events/inventory/tab_bg.h"
#include "events/inventory/tab_otjang.h"
#include "platform/engine/services.h"
#include "platform/widgets/scroll_view.h"

namespace drovik {
namespace {

constexpr std::string_view kLastTabKey = "InventoryTab";

// Despite its name the key is 1 once the tab is no longer new.
std::string SeenKey(int tab) {
  return Key("isInventoryTabNew", tab);
}

}  // namespace

void Inventory::OnStart() {
  _cloth->SetPreview(Game().otjangScript->clothNum());
  _bg->SetPreview(Game().bgScript->bgNum());
  _pet->PreviewWornPet();
  for (const int tab : {Dress, Background, Pet}) SetTabNewMark(tab);

  const int last = PlainStore().GetInt(kLastTabKey, Dress);
  // A stored value outside 0 to Max - 1 falls back to Dress, since it would index past the tab
  // arrays.
  OnClickTab(last >= 0 && last < Max ? last : Dress);
}

void Inventory::SetTabNewMark(int i) {
  newMarks[i]->SetShown(PlainStore().GetInt(SeenKey(i)) == 0);
}

void Inventory::OnClickTab(int index) {
  // Stored before the mark is refreshed, because SetTabNewMark reads this key back.
  PlainStore().SetInt(SeenKey(index), 1);
  SetTabNewMark(index);
  for (int tab = 0; tab < Max; ++tab) {
    tabNavis[tab]->color = tab == index ? kYellow : btnColor;
    tabContents[tab]->SetShown(tab == index);
  }
  _scrollRect->SetContent(*tabContents[index]);
  PlainStore().SetInt(kLastTabKey, index);
  tabOpened.Raise(index);
}

}  // namespace drovik
