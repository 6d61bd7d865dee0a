#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "remodel/data_remodeling.h"

namespace drovik {

// The one-second ticker, which counts the game's cool-downs down and then saves the run. It also
// paces a remodelling that is under way, whether or not its screen is shown.
class CoolTimeMgr final : public Component {
 public:
  // Seconds until the next free mana; at or below 0 it is ready.
  int _coolTime = 0;

  // When the ticker starts and after every tick, for the screens that show a countdown.
  Event<> ticked;
  // The automatic tap on the house is due.
  Event<> house_tap_due;
  // The hired worker of that kind and slot has a load of bricks.
  Event<eWorkerType, int> bricks_due;

  // Restores the cool-down, takes off the time away by the device's clock, and starts the ticker.
  void SetNonConnectTime(double seconds);
  // Saves the countdowns that time away shortens and that no one else keeps saving, and stamps the
  // moments from which the next start counts the time away, all for one commit: a crash then
  // counts as away only the time since.
  void SaveCountdowns() const;
  static constexpr float GetTimeToWaitForWorkers() { return 0.25f; }
  // Staggers the workers, so that they do not all deliver at once.
  void ChangeWorkerSpeed();

 private:
  using WorkerTimers = std::array<float, DataRemodeling::WORKER_MAX_CNT>;

  void OnCreate() override { ChangeWorkerSpeed(); }
  void OnPhysics() override;

  Routine CoolTimeRoutine();
  void CountDown();
  void SaveCoolTime() const;
  void StepWorker(eWorkerType type, int slot, float& timer) const;

  WorkerTimers timeSinceLastUpdates1{};
  WorkerTimers timeSinceLastUpdates2{};
  float remodeling_drovik_time = 0;
};

}  // namespace drovik
