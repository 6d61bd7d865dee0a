/*
 * Draws one step's row from the shared progress. The state is worked out afresh by CheckState
 * whenever it is needed and is not stored, so a click and the drawing follow the same rule.
 * TextUpdate fills in the texts and the gauge whatever the state, and Init decides which of them
 * can be seen.
 */
#include "remodel/remodeling_slot.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/ui/notice_controller.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "remodel/remodeling.h"

namespace drovik {

using enum eRemodelingState;

eRemodelingState RemodelingSlot::CheckState() const {
  const int step = Game().d_Remodeling._type;
  // The lock is tested first, so a step without its building stays locked however far progress has
  // come. With the buildings owned and step 9 current, slot 8 is complete, 9 is current and 10 is
  // locked.
  if (step < type || !NoticeController::HasBuildingFor(type)) return locked;
  return step == type ? currentGame : complete;
}

void RemodelingSlot::OnButtonClick() {
  if (CheckState() == currentGame) remodeling->EnterClickerGame(type);
}

std::string RemodelingSlot::LockCondition() const {
  const std::string name = Remodeling::NameOfStep(type);
  const bool first_time = type < Config::LAND_CNT;
  std::string text = "<b>" + name + " " + Tr("Unlock") + "</b>\n\n: ";
  // Only the first round asks for a purchase: step 0 names just that, step 3 names the purchase
  // and step 2, and step 7 names step 6 alone.
  if (first_time) text += Replace(Tr("Buying@"), "@", name);
  if (type == 0) return text;
  if (first_time) text += "\n";
  // Japanese and Chinese leave no gap between the two words.
  return text + Remodeling::NameOfStep(type - 1) + Tr("RemodelingWordGap") + Tr("Remodeling");
}

void RemodelingSlot::TextUpdate() {
  txt_name->SetText(Remodeling::NameOfStep(type));
  txt_lockCondition->SetText(LockCondition());
  txt_complete->SetText(
      Replace(Tr("RemodelingSlot_complete"), "@", ToText(Config::REMODELING_REWARD[type])));
  // The bricks of the current step are measured against this row's own goal, even in a locked or
  // complete row. The clamp keeps a surplus from showing more than 100% or overfilling the gauge.
  const float percent = std::clamp(Game().d_Remodeling.ProgressTowards(type) * 100, 0.0f, 100.0f);
  txt_gage->SetText(Fixed(percent, 1) + "%");
  img_gageFill->fill = percent / 100;
}

void RemodelingSlot::Init() {
  const eRemodelingState state = CheckState();
  obj_lock->SetShown(state == locked);
  obj_gage->SetShown(state == currentGame);
  obj_complete->SetShown(state == complete);
  obj_notice->SetShown(state == currentGame);
  // A locked row shows its picture on the lock's own image, so the icon and colours are left as
  // they were.
  if (state == locked) return img_lockHouse->SetSprite(remodeling->PictureBefore(type));

  const bool done = state == complete;
  img_icon->SetSprite(done ? remodeling->PictureAfter(type) : remodeling->PictureBefore(type));
  img_main->color = done ? remodeling->complete_bg : remodeling->ing_bg;
  img_title->color = done ? remodeling->complete_title : remodeling->ing_title;
}

}  // namespace drovik
