/*
 * Pays the income in a loop that starts with the component, the first payment coming before the
 * first wait.
 */
#include "tapping/gold_per_sec.h"

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"
#include "tapping/items.h"

namespace drovik {

float GoldPerSec::GetGoldPerSec() const {
  return GameSave().GetGoldPerSec();
}

// The text and the payment both use this, so they agree: 50 a second under a factor of 10 shows
// and pays 500.
float GoldPerSec::BoostedGoldPerSec() const {
  return GetGoldPerSec() * Game().click->items->GetIncomeFactor();
}

void GoldPerSec::UpdateScreen() {
  gpsDisplay->SetText(GoldText(BoostedGoldPerSec()) + Tr("U35"));
}

void GoldPerSec::AutoGoldPerSec() {
  Game().click->AddGold(BoostedGoldPerSec());
}

Routine GoldPerSec::AutoTick() {
  while (true) {
    AutoGoldPerSec();
    co_await Wait(1);
  }
}

}  // namespace drovik
