/*
 * Runs the brick clicker: it hires workers for mana, sells upgrades for bricks and finishes a step
 * once its goal is reached. Progress lives in Game().d_Remodeling; the methods here change it
 * first and then refresh the labels drawn from it. While the screen is enabled, a routine polls
 * the boosts and the goal, and OnFrame repeats upgrades whose button is held.
 */
#include "remodel/clicker_game.h"

#include <cmath>

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time/cool_time_mgr.h"
#include "income/assets/item_buy.h"
#include "platform/engine/numbers.h"
#include "platform/widgets/image.h"
#include "remodel/house.h"
#include "remodel/remodeling.h"
#include "remodel/remodeling_skill_popup.h"
#include "remodel/worker.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using enum eWorkerType;

constexpr float kRepeatSeconds = 0.1f;

}  // namespace

int ClickerGame::GetTotalReward() {
  int percent = 0;
  for (int step = 0; step < Game().d_Remodeling._type; ++step) {
    // Each reward is truncated before it is added, so two rewards of 1.5 make 2, not 3.
    percent += Truncate(Config::REMODELING_REWARD[step]);
  }
  return percent;
}

void ClickerGame::FollowTicker(CoolTimeMgr& ticker) {
  ticker.house_tap_due.Add(*this, [this] { house->ClickEvent(); });
  ticker.bricks_due.Add(*this,
                        [this](eWorkerType type, int slot) { WorkerAt(type, slot).GetBricks(); });
}

void ClickerGame::OnEnable() {
  UpdateClickPerBrickText();
  UpdateBrickPerSecText();
  StartRoutine(UpdateTextRoutine());
  for (int slot = 0; slot < DataRemodeling::WORKER_MAX_CNT; ++slot) {
    // Nothing is hired here: AddWorker only matches the figures and labels to the saved slots.
    AddWorker(worker1, slot);
    AddWorker(worker2, slot);
  }
  obj_manager->Show();
  obj_managerApply->Show();
  brickSkill.obj_alwaysOn->Show();
  workerSkill.obj_alwaysOn->Show();
  skillPopup->Hide();
  SoundManager::Instance()->BGSoundPlay("Remodeling");
}

void ClickerGame::OnDisable() {
  SoundManager::Instance()->BGSoundStop();
}

Routine ClickerGame::UpdateTextRoutine() {
  for (;;) {
    UpdateBrickSkillTimeText();
    UpdateWorkerSkillTimeText();
    CheckComplete();
    co_await Wait(Config::WFS_1);
  }
}

void ClickerGame::CheckComplete() {
  DataRemodeling& data = Game().d_Remodeling;
  if (!data._isRemodeling || data.AllStepsDone()) return;
  // The step is kept from before the finish, so the popup names the one just completed even if
  // _type moves on.
  const int step = data._type;
  if (data._brick >= Config::REMODELING_GOAL[step]) {
    data.FinishRemodeling();
    ShowCompletion(step);
  }
}

void ClickerGame::OnClickCompleteConfirmButton() {
  _landPanel->UpdateRemodeling();
  OnClickCloseButton();
}

void ClickerGame::OnClickCloseButton() {
  _remodelingPanel->Init();
  Hide();
}

Worker& ClickerGame::WorkerAt(eWorkerType type, int index) const {
  return *(type == worker1 ? obj_workers1 : obj_workers2)[index];
}

void ClickerGame::OnClickAddWorker1() {
  // With 0, 1 or 2 hired the next is free; from the third on it costs mana. A free hire skips both
  // the payment and the event.
  const bool free = Game().d_Remodeling.GetWorkerCount(worker1) < kFreeWorkers;
  Hire(worker1, free ? 0 : kWorker1Mana, "Remodeling_Worker1", *img_purchaseWorker1);
}

void ClickerGame::OnClickAddWorker2() {
  Hire(worker2, kWorker2Mana, "Remodeling_Worker2", *img_purchaseWorker2);
}

void ClickerGame::Hire(eWorkerType type, int mana, std::string_view event, Image& tinted) {
  DataRemodeling& data = Game().d_Remodeling;
  const int slot = data.GetWorkerIndex(type);
  // A negative slot means there is no place left. It is tested before the payment, so a full crew
  // costs no mana.
  if (slot < 0) {
    tinted.color = kWhite;
    return;
  }
  if (mana > 0) {
    if (!Game().click->SpendMana(mana)) return;
    FBAnalytics::SendEvent(event);
  }
  data.SetWorkerWorking(type, slot, true);
  // The mana is already stored as spent; what it bought must not wait for the next save.
  data.Save();
  // It must follow SetWorkerWorking, because AddWorker reads the slot back to decide whether to
  // show the figure.
  AddWorker(type, slot);
}

void ClickerGame::AddWorker(eWorkerType type, int index) {
  WorkerAt(type, index).SetShown(Game().d_Remodeling.GetWorkerWorking(type, index));
  if (type == worker1) {
    UpdateWorker1Text();
  } else {
    UpdateWorker2Text();
  }
  UpdateCountText();
  UpdateStateText();
}

bool ClickerGame::CanPay(double bricks) {
  // An infinite cost stands for the highest level. The comparison alone would let an infinite
  // count of bricks pay it.
  return std::isfinite(bricks) && Game().d_Remodeling._brick >= bricks;
}

void ClickerGame::UpgradeBPC() {
  DataRemodeling& data = Game().d_Remodeling;
  if (!CanPay(data.GetBrickPerClickCost())) return;
  // The cost is asked for anew here, so it is deducted before the level rises; afterwards it could
  // be the next level's.
  data._brick -= data.GetBrickPerClickCost();
  ++data._brickPerClickLv;
  UpdateClickPerBrickText();
  UpdateStateText();
}

void ClickerGame::UpgradeBPS() {
  DataRemodeling& data = Game().d_Remodeling;
  if (!CanPay(data.GetBrickPerSecCost())) return;
  data._brick -= data.GetBrickPerSecCost();
  ++data._brickPerSecLv;
  UpdateBrickPerSecText();
  UpdateStateText();
}

void ClickerGame::BpcUpClick() {
  BpcUpButtonDown();
  // With a full interval already on the clock, the next check pays the first level at once.
  _checkPressTime = kRepeatSeconds;
}

void ClickerGame::BpsUpClick() {
  BpsUpButtonDown();
  _checkPressTime = kRepeatSeconds;
}

// A press that begins and ends between two frames is paid out on its release.
void ClickerGame::BpcUpButtonUp() {
  // The payout comes before the flag is cleared, as RepeatHeldUpgrades ignores a button that is no
  // longer held.
  RepeatHeldUpgrades();
  _isBPCUpgradeBtnDown = false;
}

void ClickerGame::BpsUpButtonUp() {
  RepeatHeldUpgrades();
  _isBPSUpgradeBtnDown = false;
}

void ClickerGame::OnFrame() {
  // The clock also runs while nothing is held, so a press after an idle tenth of a second is paid
  // on the next check.
  _checkPressTime += Time().delta();
  RepeatHeldUpgrades();
}

void ClickerGame::RepeatHeldUpgrades() {
  if (_checkPressTime < kRepeatSeconds) return;
  if (_isBPCUpgradeBtnDown) UpgradeBPC();
  if (_isBPSUpgradeBtnDown) UpgradeBPS();
  // The clock restarts from zero instead of losing one interval, so a frame of 0.35 s buys one
  // level, not three. Both buttons share it.
  if (_isBPCUpgradeBtnDown || _isBPSUpgradeBtnDown) _checkPressTime = 0;
}

}  // namespace drovik
