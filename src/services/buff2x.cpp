/*
 * Redraws the badge from the saved count and seconds, and opens or closes the popup. It keeps no
 * state of its own, so UpdateBuff must be called whenever the save changes.
 */
#include "services/buff2x.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"
#include "services/buff2x_popup.h"

namespace drovik {

void Buff2x::UpdateBuff() {
  const Save& save = GameSave();
  const bool running = save._buffSecond > 0;
  for (const Wire<Text>& factor : _buffTexts) {
    factor->SetText(save._buffAdCnt == Save::kFullBuffCount ? "x2" : "x1.5");
  }
  _applySecondText->SetText(running ? HoursMinutesAndSeconds(save._buffSecond) : "");
  // The second factor and the mark are never shown together.
  _buffTexts[1]->SetShown(running);
  _markObj->SetShown(!running);
  if (_buffPopup->IsShown()) _buffPopup->UpdateTime();
}

void Buff2x::OnClickBuffBtn() {
  _buffPopup->SetShown(!_buffPopup->IsShown());
}

}  // namespace drovik
