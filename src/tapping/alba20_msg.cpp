/*
 * Takes the gold figures and the summed percentage once, as the popup opens, so they do not follow
 * later changes.
 */
#include "tapping/alba20_msg.h"

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"
#include "tapping/alba20_buff.h"
#include "tapping/click.h"

namespace drovik {

void Alba20Msg::Show() {
  PlayEffect("TreasureAppear");
  const Click& click = *Game().click;
  gpcTxt->SetText(Tr("U36") + "\n" + GoldText(click.GetTotalGPCAlbaMsg()) + Tr("U465") + " -> " +
                  GoldText(click.GetTotalGPC()) + Tr("U465"));
  buffTxt->SetText(" + " + ToText(Alba20Buff::GetBuffPercent()) + "%");
  // Goes through the object, because a plain Show() would call this method again without end.
  object().Show();
}

}  // namespace drovik
