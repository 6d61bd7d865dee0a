/*
 * Redraws the remodelling screen in a loop for as long as its routine runs, so progress made
 * meanwhile shows up without any notification. Init passes the refresh on to the slots, which in
 * turn use the names and pictures provided here.
 */
#include "remodel/remodeling.h"

#include <cmath>

#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "remodel/clicker_game.h"
#include "remodel/remodeling_slot.h"

namespace drovik {

std::string Remodeling::NameOfStep(int step) {
  return Tr(Key("land", step));
}

std::string Remodeling::BonusLine(std::string_view term, double percent) {
  return Tr(term) + " " + Colored("+" + ToText(percent) + "%", "red");
}

const std::string& Remodeling::PictureBefore(int step) const {
  // With seven buildings, step 9 gives row 1, building 2. PictureAfter adds 7 and lands on row 2
  // of the same building, which is why there are three rows for two rounds.
  return img_step[step / Config::LAND_CNT][step % Config::LAND_CNT];
}

Routine Remodeling::UpdateUIRoutine() {
  for (;;) {
    Init();
    co_await Wait(Config::WFS_1);
  }
}

void Remodeling::Init() {
  SetBuildingUI();
  remodelingEffect->SetText(BonusLine("TotalRemodelingBuff", ClickerGame::GetTotalReward()));
  for (const Wire<RemodelingSlot>& slot : _slots) {
    slot->TextUpdate();
    slot->Init();
  }
}

void Remodeling::SetBuildingUI() {
  const DataRemodeling& data = Game().d_Remodeling;
  // No step is left to measure here, so the last percentage and picture stay.
  if (data.AllStepsDone()) return;
  // Rounding down keeps 99.9 at 99%, so 100% appears only once the goal is reached.
  txt_building->SetText(ToText(std::floor(data.ProgressTowards(data._type) * 100)) + "%");
  img_building->SetSprite(PictureBefore(data._type));
}

void Remodeling::EnterClickerGame(int type) {
  Game().d_Remodeling._isRemodeling = true;
  _clickerGame->SetClickerGame(type);
  _clickerGame->Show();
}

}  // namespace drovik
