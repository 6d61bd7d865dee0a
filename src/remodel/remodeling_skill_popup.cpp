/*
 * Opens on one of two panels, brick or worker, and starts the matching boost by ad or by mana.
 * Both ways end in BrickBoost or WorkerBoost, which set the countdown in the shared remodelling
 * data and have the clicker redraw its time and state texts.
 */
#include "remodel/remodeling_skill_popup.h"

#include "core/game_manager.h"
#include "core/ui/messages.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"
#include "remodel/clicker_game.h"
#include "services/ad_admob.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kBoostSeconds = 600;
constexpr float kRefusalSeconds = 1.5f;

}  // namespace

void RemodelingSkillPopup::OnClickBrickBoostSkill() {
  if (Game().d_Remodeling._brickBoostApplyTime > 0) return;
  SelectPanel(kBrickPanel);
  Show();
}

void RemodelingSkillPopup::OnClickWorkerBoostSkill() {
  const DataRemodeling& data = Game().d_Remodeling;
  if (data._workerBoostApplyTime > 0) return;
  // A worker boost without a single hired worker is refused with a message, and the popup stays
  // closed.
  if (data.GetWorkerCount(eWorkerType::worker1) + data.GetWorkerCount(eWorkerType::worker2) == 0) {
    return Messages::Instance()->ShowDefaultMessage("일꾼을 추가하세요", kRefusalSeconds);
  }
  SelectPanel(kWorkerPanel);
  Show();
}

void RemodelingSkillPopup::SelectPanel(Panel panel) {
  const bool bricks = panel == kBrickPanel;
  txt_title->SetText(Tr(bricks ? "BrickBoost" : "WorkerBoost"));
  txt_des->SetText(Tr(bricks ? "BrickBoost_des" : "WorkerBoost_des"));
  // Exactly one panel is shown, whichever was open before.
  panels[kBrickPanel]->SetShown(bricks);
  panels[kWorkerPanel]->SetShown(!bricks);
}

void RemodelingSkillPopup::OnClickBrickBoostWithAd() {
  // The boost starts when the callback runs, while the popup closes as soon as Request returns. An
  // ad that never pays out therefore closes the popup without a boost.
  Game().ad_admob->Request(eADMOB_REWARD_TYPE::RemodelingBrickBoost, *this,
                           [this] { BrickBoost(); });
  Hide();
}

void RemodelingSkillPopup::OnClickWorkerBoostWithAd() {
  Game().ad_admob->Request(eADMOB_REWARD_TYPE::RemodelingWorkerBoost, *this,
                           [this] { WorkerBoost(); });
  Hide();
}

void RemodelingSkillPopup::OnClickBrickBoostWithMana() {
  // Mana is taken before the boost starts; if that fails, nothing changes and the popup stays
  // open.
  if (!Game().click->SpendMana(kBoostMana)) return;
  BrickBoost();
  Hide();
}

void RemodelingSkillPopup::OnClickWorkerBoostWithMana() {
  if (!Game().click->SpendMana(kBoostMana)) return;
  WorkerBoost();
  Hide();
}

void RemodelingSkillPopup::BrickBoost() {
  // The time is set and not added: with 200 seconds left, another boost gives 600, not 800.
  Game().d_Remodeling._brickBoostApplyTime = kBoostSeconds;
  clickerGame->UpdateBrickSkillTimeText();
  clickerGame->UpdateStateText();
}

void RemodelingSkillPopup::WorkerBoost() {
  Game().d_Remodeling._workerBoostApplyTime = kBoostSeconds;
  clickerGame->UpdateWorkerSkillTimeText();
  clickerGame->UpdateStateText();
}

}  // namespace drovik
