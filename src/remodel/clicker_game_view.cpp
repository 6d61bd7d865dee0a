// What the brick clicker shows.

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui/notice_controller.h"
#include "income/shop_texts.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "remodel/clicker_game.h"
#include "remodel/remodeling.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using enum eWorkerType;

// Costs below this are written by Grouped, the others by ToText.
constexpr double kLongestGroupedCost = 1e12;

Color Tint(bool affordable) {
  return affordable ? Config::C_AVAILABLE : kWhite;
}

std::string CostText(double cost) {
  // Infinity is caught first; it would fail the comparison below and be written as a number.
  if (std::isinf(cost)) return Tr("RemodelingMaxLevel");
  return cost < kLongestGroupedCost ? Grouped(cost) : ToText(static_cast<float>(cost));
}

std::string LevelLine(std::string_view term, int level) {
  return "<b>" + Tr(term) + " Lv" + ToText(level) + "</b>\n";
}

// What `unit` is multiplied to at this level and at the next.
std::string NowAndNext(int level, int unit) {
  // At level 4 with a unit of 2 this reads 10 -> 12. Adding 1.0 moves the sum to double, so a high
  // level can't overflow an int.
  return ToText((level + 1.0) * unit) + " -> " + ToText((level + 2.0) * unit);
}

std::string HiredLine(eWorkerType type) {
  return "\n" + Colored(ToText(Game().d_Remodeling.GetWorkerCount(type)) + " ", "#FF0000") + "/ " +
         ToText(DataRemodeling::WORKER_MAX_CNT) + "(max)";
}

std::string YieldLine(double bricks, std::string_view unit) {
  return Tr("Brick") + " " + Colored(ToText(bricks), "red") + Tr(unit) + "\n";
}

bool CanHire(eWorkerType type, int mana) {
  // These are the conditions that Hire puts on a paid worker, tested without spending anything.
  return Game().d_Remodeling.GetWorkerIndex(type) >= 0 && Game().click->Mana() >= mana;
}

}  // namespace

void ClickerGame::SetClickerGame(int type) {
  // There is no step at REMODELING_MAX, so this returns before any picture or reward is looked up,
  // and the screen stays as it was.
  if (type == DataRemodeling::REMODELING_MAX) return;
  obj_completePopup->Hide();
  img_house->SetSprite(_remodelingPanel->PictureBefore(type));
  txt_title->SetText(Remodeling::NameOfStep(type) + " " + Tr("Remodeling"));
  txt_remodeling_effect->SetText(
      Remodeling::BonusLine("RemodelingEffect", Config::REMODELING_REWARD[type]));
  // The title, picture and bonus follow `type`, but these two calls read the saved _type, so the
  // caller should pass the current step.
  UpdateCountText();
  UpdateClickPerBrickText();
}

void ClickerGame::ShowCompletion(int step) {
  const std::string name = Remodeling::NameOfStep(step);
  // The division drops the remainder: if LAND_CNT were 4, steps 0 to 3 would give 1 and step 4
  // would give 2.
  const std::string rise = RisingPriceText(1 + step / Config::LAND_CNT);
  txt_completeTitle->SetText(name);
  img_completeHouse->SetSprite(_remodelingPanel->PictureAfter(step));
  // GetTotalReward counts the steps below the saved _type, so the total depends on CheckComplete
  // finishing the data before it calls this.
  txt_completeBonusDes->SetText(
      name + " " + rise + "\n" +
      Remodeling::BonusLine("GPSBonusBuff", Config::REMODELING_REWARD[step]) + "\n(" +
      Tr("TotalRemodelingBuff") + " +" + ToText(GetTotalReward()) + "%)");
  obj_completePopup->Show();
  PlayEffect("Reward");
}

void ClickerGame::UpdateCountText() {
  const DataRemodeling& data = Game().d_Remodeling;
  // The goal is looked up by step, and after the last one there is none to show.
  if (data.AllStepsDone()) return;
  const double goal = Config::REMODELING_GOAL[data._type];
  const float progress = data.ProgressTowards(data._type);
  txt_count->SetText(Grouped(data._brick) + Tr("Count"));
  // Bricks may pass the goal, so the figure is capped: a progress of 1.25 reads 100, not 125.
  txt_goal->SetText(Grouped(goal) + " (" + Fixed(std::min(progress * 100, 100.0f), 1) + "%)");
  img_gage->fill = progress;

  // The same comparison as in CheckComplete, made on the count itself and not on the rounded
  // percentage.
  const bool reached = data._brick >= goal;
  btn_complete->SetInteractable(reached);
  btn_complete->image->color = reached ? kYellow : kGrey;
  // A change in the count alters what can be paid for, so the tints are renewed here as well as
  // with the upgrade lines.
  img_BpcUpgrade->color = Tint(CanPay(data.GetBrickPerClickCost()));
  img_BpsUpgrade->color = Tint(CanPay(data.GetBrickPerSecCost()));
  img_purchaseWorker1->color = Tint(CanHire(worker1, kWorker1Mana));
  img_purchaseWorker2->color = Tint(CanHire(worker2, kWorker2Mana));
}

// The two upgrade lines leave out the boosts, which the yield line counts in.
void ClickerGame::UpdateClickPerBrickText() {
  const DataRemodeling& data = Game().d_Remodeling;
  // The unit is the step's index plus one: at index 2 and level 0 the line shows 3 -> 6.
  txt_upgradeClickPerBrick->SetText(LevelLine("BrickPerClick", data._brickPerClickLv) +
                                    NowAndNext(data._brickPerClickLv, data._type + 1));
  txt_upgradeClickPerBrickCost->SetText(CostText(data.GetBrickPerClickCost()));
  img_BpcUpgrade->color = Tint(CanPay(data.GetBrickPerClickCost()));
}

void ClickerGame::UpdateBrickPerSecText() {
  const DataRemodeling& data = Game().d_Remodeling;
  txt_upgradeBrickPerSec->SetText(LevelLine("WorkerPower", data._brickPerSecLv) +
                                  Tr("BrickPerSec") + " : " + NowAndNext(data._brickPerSecLv, 1));
  txt_upgradeBrickPerSecCost->SetText(CostText(data.GetBrickPerSecCost()));
  img_BpsUpgrade->color = Tint(CanPay(data.GetBrickPerSecCost()));
}

void ClickerGame::UpdateWorker1Text() {
  const int hired = Game().d_Remodeling.GetWorkerCount(worker1);
  // OnClickAddWorker1 uses the same limit, so the price shown agrees with the one charged: with 2
  // hired the label counts 2 / 3, with 3 it shows the mana.
  const bool free = hired < kFreeWorkers;
  txt_worker1->SetText("<b>" + Tr("Worker1") + "</b>" + HiredLine(worker1));
  obj_worker1CostManaImg->SetShown(!free);
  txt_worker1Cost->SetText(free ? Tr("FreeWorker") + " \n" +
                                      Colored(ToText(hired) + " / " + ToText(kFreeWorkers), "blue")
                                : ToText(kWorker1Mana));
  btn_worker1->image->color = free ? kFreeHire : kPaidHire;
}

void ClickerGame::UpdateWorker2Text() {
  txt_worker2->SetText("<b>" + Tr("Worker2") + "</b> <size=18>(" + Tr("BrickPerSec") + " " +
                       Colored(Tr("2x"), "blue") + ")</size>" + HiredLine(worker2));
}

void ClickerGame::UpdateStateText() {
  const DataRemodeling& data = Game().d_Remodeling;
  if (data.AllStepsDone()) return;
  // These come from the data's own totals, so a caller that changes a level or a worker must store
  // that first.
  txt_perSec->SetText(YieldLine(data.GetBrickPerClick(), "CountPerClick") +
                      YieldLine(data.GetTotalBrickPerSec(), "CountPerSec"));
}

void ClickerGame::UpdateBrickSkillTimeText() {
  // The time is passed by reference, because UpdateSkillTimeText writes the end of the boost back
  // into the saved data.
  UpdateSkillTimeText(brickSkill, Game().d_Remodeling._brickBoostApplyTime);
}

void ClickerGame::UpdateWorkerSkillTimeText() {
  UpdateSkillTimeText(workerSkill, Game().d_Remodeling._workerBoostApplyTime);
}

// Above zero the boost is running, zero means that it has just ended, and below zero the end has
// already been signalled.
void ClickerGame::UpdateSkillTimeText(const BoostIcon& icon, int& seconds) const {
  // Also below zero, or a boost that ran out behind the closed screen would look frozen.
  icon.txt_skillTime->SetShown(seconds > 0);
  icon.img_skill->color = seconds > 0 ? c_skillOn : kWhite;
  // Leaving here keeps obj_notice as the pass at zero set it, so it stays visible until a new
  // boost starts.
  if (seconds < 0) return;

  icon.txt_skillTime->SetText(MinutesAndSeconds(seconds));
  icon.obj_notice->SetShown(seconds == 0);
  // Each pass with time left takes the mark off again, so a renewed boost clears the signal of the
  // last one.
  if (seconds > 0) return NoticeController::Instance()->RemodelingMarkOff();
  NoticeController::Instance()->RemodelingMarkOn();
  seconds = -1;  // the end is signalled once
}

}  // namespace drovik
