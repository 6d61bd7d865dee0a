/*
 * Describes, previews and selects outfits for the inventory.
 */
#include "events/inventory/tab_otjang.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/inventory/otjang.h"
#include "platform/engine/services.h"

namespace drovik {

std::string TabOtjang::Effect(int i) const {
  return Tr("havingEffect") + (IsForSale(i) ? BoughtEffect("cloth_effect1") : Tr("None"));
}

void TabOtjang::ShowPicture(int i) {
  // The preview counts outfits from 1 and the tab from 0, so item 0 is shown as 1.
  _preview->SetOtjang(i + 1);
}

void TabOtjang::Choose(int i) {
  Game().otjangScript->SelectCloth(i);
}

}  // namespace drovik
