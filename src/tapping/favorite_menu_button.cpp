/*
 * Shows one boost's countdown on its button. Play locks the kind through the menu, since its other
 * button must lock too, and the coroutine unlocks it at the end.
 */
#include "tapping/favorite_menu_button.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/favorite_menu.h"

namespace drovik {
namespace {

// The countdown runs this far ahead of the boost itself.
constexpr float kLeadSeconds = 0.1f;

}  // namespace

void FavoriteMenuButton::Play() {
  fMenu->SetTypeControl(false, BoostType(index));
  StartRoutine(Cor_Play());
}

void FavoriteMenuButton::SetInteractable(bool ison) {
  disableImg->SetShown(!ison);
  button->SetInteractable(ison);
}

Routine FavoriteMenuButton::Cor_Play() {
  countdown->Show();
  // Read once, so a skill level gained meanwhile doesn't change this countdown.
  const float length = BoostSeconds(GameSave()._skillLv[index]);
  // For a length of 30 the count starts just past 0.1 and ends about 0.1 seconds before the boost
  // does.
  for (float elapsed = kLeadSeconds + Time().delta(); elapsed < length; elapsed += Time().delta()) {
    coolTimeTxt->SetText(Fixed(length - elapsed, 1));
    coolTimeGaege->fill = elapsed / length;
    co_await NextFrame();
  }
  countdown->Hide();
  fMenu->SetTypeControl(true, BoostType(index));
}

}  // namespace drovik
