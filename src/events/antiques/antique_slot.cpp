/*
 * Adds one copy of the drawn antique to the collection, with a saturating sum so that a full count
 * cannot wrap, then fills the card's picture and name.
 */
#include "events/antiques/antique_slot.h"

#include "core/game_manager.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"

namespace drovik {

void AntiqueSlot::GetAntique(int i, const Sprite& sprite) {
  int& copies = Game().d_Antique._antiqueCnt[i];
  copies = SaturatingAdd(copies, 1);
  img_antique->SetSprite(sprite);
  txt_name->SetText(Tr("Antique" + Padded(i, 2)));
}

}  // namespace drovik
