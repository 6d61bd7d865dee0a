/*
 * Counts down each slot's remaining time in the save, pays the worker's sweat drops when it runs
 * out, and at once asks the slot to begin another round. Slot i and the save's arrays share one
 * index, the worker's. The countdown ignores the panel, but texts and bars are redrawn only while
 * it is shown.
 */
#include "income/training/alba_training.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/notice_controller.h"
#include "income/training/alba_training_slot.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/text.h"

namespace drovik {

void AlbaTraining::OnFrame() {
  Save& save = GameSave();
  const bool watched = albaPanel->IsShown();
  for (int alba = 0; alba < kSlots; ++alba) {
    float& time_left = save._albaTrainingGetExpTime[alba];
    // Zero or less means that no round is under way, so a slot whose round was never started earns
    // nothing.
    if (time_left <= 0) continue;
    time_left -= Time().delta();
    if (time_left > 0) continue;
    // One payment per round, however far the time overshoots: 0.01 s left and a 0.03 s frame give
    // -0.02, and the excess is dropped when GetExp sets a full time again.
    save._albaTrainingExp[alba] += save.GetAlbaExpAmount(alba);
    slots[alba]->AutoOn();
    if (watched) slots[alba]->UpdateTexts();
  }
  if (!watched) return;
  for (const auto& slot : slots) slot->UpdateGage();
}

void AlbaTraining::UnLock(int albanum) {
  slots[albanum]->Unlock();
  NoticeController::Instance()->AlbaTrainingOpen(true);
}

void AlbaTraining::MenuMarkOnOff() const {
  NoticeController::Instance()->AlbaTrainingOpen(
      std::ranges::any_of(slots, [](const auto& slot) { return slot->IsClickable(); }));
}

void AlbaTraining::UpdateTotalBuffText() {
  // The buff is a multiplier, so 1.25 is shown as 25 percent.
  const float percent = (GameSave().GetPracticeTotalGpsBuff() - 1) * 100;
  txt_totalBuff->SetText(Tr("TotalAddBuff:") + " " + Colored(Grouped(percent, 1) + "%", "yellow"));
}

std::string AlbaTraining::GageTimeText(int second) {
  return MinutesAndSeconds(second, 2);
}

std::string AlbaTraining::GageTimeText(float second) {
  return Fixed(second, 2);
}

}  // namespace drovik
