/*
 * Writes the room tab's effect text, which is "None" for an item not for sale, and passes choices
 * to bgScript.
 */
#include "events/inventory/tab_bg.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/inventory/bg.h"
#include "platform/engine/services.h"

namespace drovik {

std::string TabBG::Effect(int i) const {
  return Tr("havingEffect") + (IsForSale(i) ? BoughtEffect("bg_effect") : Tr("None"));
}

void TabBG::Choose(int i) {
  Game().bgScript->OnClickBG(i);
}

}  // namespace drovik
