#include "core/time/cool_time_mgr.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

constexpr float kHouseTapSeconds = 2;

void TickTowardsZero(int& seconds) {
  if (seconds > 0) --seconds;
}

}  // namespace

void CoolTimeMgr::SetNonConnectTime(double seconds) {
  _coolTime = SecondStore().GetInt("ShopCooltime");
  if (const int away = Truncate(seconds); away > 0) {
    for (int* left : {&_coolTime, &GameSave()._buffSecond}) {
      *left = std::max(SaturatingSubtract(*left, away), 0);
    }
  }
  Game().saving.Add(*this, [this] { SaveCoolTime(); });
  StartRoutine(CoolTimeRoutine());
}

Routine CoolTimeMgr::CoolTimeRoutine() {
  for (;;) {
    ticked.Raise();
    co_await Wait(Config::WFS_1);
    CountDown();
    GameSave().SaveData();
    SaveCountdowns();
  }
}

void CoolTimeMgr::SaveCountdowns() const {
  if (Game().MaySave()) {
    GameSave().SaveBuff();
    Game().d_Antique.Save();
  }
  SaveCoolTime();
  Save::StampLastSeen();
}

void CoolTimeMgr::CountDown() {
  TickTowardsZero(_coolTime);
  TickTowardsZero(Game().d_Antique._drawAdCooltime);

  Save& save = GameSave();
  if (save._buffSecond <= 0 && save._buffAdCnt == Save::kFullBuffCount) save._buffAdCnt = 0;
  TickTowardsZero(save._buffSecond);
  for (int& seconds : save._albaTrainingAutoTime) TickTowardsZero(seconds);

  // These two run on below zero.
  DataRemodeling& remodeling = Game().d_Remodeling;
  remodeling._brickBoostApplyTime = SaturatingSubtract(remodeling._brickBoostApplyTime, 1);
  remodeling._workerBoostApplyTime = SaturatingSubtract(remodeling._workerBoostApplyTime, 1);
}

void CoolTimeMgr::SaveCoolTime() const {
  SecondStore().SetInt("ShopCooltime", _coolTime);
  SecondStore().Flush();
}

void CoolTimeMgr::ChangeWorkerSpeed() {
  for (int slot = 0; slot < DataRemodeling::WORKER_MAX_CNT; ++slot) {
    timeSinceLastUpdates1[slot] = Random().Range(0.1f, 0.8f);
    timeSinceLastUpdates2[slot] = Random().Range(0.1f, 0.8f);
  }
}

void CoolTimeMgr::OnPhysics() {
  if (!Game().d_Remodeling._isRemodeling) return;

  remodeling_drovik_time += GameTime::kPhysicsStep;
  if (remodeling_drovik_time >= kHouseTapSeconds) {
    house_tap_due.Raise();
    remodeling_drovik_time = 0;
  }
  for (int slot = 0; slot < DataRemodeling::WORKER_MAX_CNT; ++slot) {
    StepWorker(eWorkerType::worker1, slot, timeSinceLastUpdates1[slot]);
    StepWorker(eWorkerType::worker2, slot, timeSinceLastUpdates2[slot]);
  }
}

void CoolTimeMgr::StepWorker(eWorkerType type, int slot, float& timer) const {
  if (!Game().d_Remodeling.GetWorkerWorking(type, slot)) return;
  timer -= GameTime::kPhysicsStep;
  if (timer > 0) return;
  bricks_due.Raise(type, slot);
  timer = GetTimeToWaitForWorkers();
}

}  // namespace drovik
