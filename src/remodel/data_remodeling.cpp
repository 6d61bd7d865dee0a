/*
 * Keeps the remodelling progress in one plain object, read from the second store by Load and
 * written back by Save under the same keys, so a field added to one has to be added to the other.
 * The yields and prices are worked out from the step and the two levels at each call and are not
 * stored. FinishRemodeling is the one change here that saves by itself; SetWorkerWorking alters
 * memory only.
 */
#include "remodel/data_remodeling.h"

#include <algorithm>

#include "core/config.h"
#include "core/state/numbered_keys.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

// The level is an exponent of the exponent, so prices climb faster than geometrically: with growth
// 1.02, level 0 costs 100^1 = 100 and level 10 about 100^1.219, or 274.
double UpgradeCost(float growth, int level) {
  return static_cast<double>(RoundToEven(Pow(100, Pow(growth, static_cast<float>(level)))));
}

}  // namespace

void DataRemodeling::Load() {
  const Store& store = SecondStore();
  _isRemodeling = store.GetBool("isRemodeling");
  // AllStepsDone tests for equality, so a stored 15 would never count as done; the clamp turns it
  // into 14.
  _type = std::clamp(store.GetInt("remodelingType"), 0, REMODELING_MAX);
  _brick = store.GetDouble("brick");
  ReadNumbered(store, "isWorker1Working_", 0, _isWorkerWorking[0]);
  ReadNumbered(store, "isWorker2Working_", 0, _isWorkerWorking[1]);
  _brickPerClickLv = store.GetInt("brickPerClickLv");
  _brickPerSecLv = store.GetInt("brickPerSecLv");
  _brickBoostApplyTime = store.GetInt("brickBoostApplyTime");
  _workerBoostApplyTime = store.GetInt("workerBoostApplyTime");
}

void DataRemodeling::Save() {
  _type = std::min(_type, REMODELING_MAX);
  Store& store = SecondStore();
  store.SetBool("isRemodeling", _isRemodeling);
  store.SetInt("remodelingType", _type);
  store.SetDouble("brick", _brick);
  WriteNumbered(store, "isWorker1Working_", 0, _isWorkerWorking[0]);
  WriteNumbered(store, "isWorker2Working_", 0, _isWorkerWorking[1]);
  store.SetInt("brickPerClickLv", _brickPerClickLv);
  store.SetInt("brickPerSecLv", _brickPerSecLv);
  store.SetInt("brickBoostApplyTime", _brickBoostApplyTime);
  store.SetInt("workerBoostApplyTime", _workerBoostApplyTime);
}

double DataRemodeling::GetBrickPerClick() const {
  // Level 3 at step 2 gives 2 * 4 * 3 = 24. The integer part saturates instead of overflowing, and
  // only then is doubled as a double.
  return 2.0 * SaturatingMultiply(SaturatingAdd(_brickPerClickLv, 1), _type + 1);
}

double DataRemodeling::GetBrickPerSec(eWorkerType type) const {
  // Adding 1.0 moves the sum to double before it can overflow. At level 4 a worker1 brings 5 * 1 *
  // 4 = 20 and a worker2 40.
  return (_brickPerSecLv + 1.0) * (type == eWorkerType::worker2 ? 2 : 1) * 4;
}

double DataRemodeling::GetTotalBrickPerSec() const {
  return GetWorkerCount(eWorkerType::worker2) * GetBrickPerSec(eWorkerType::worker2) +
         GetWorkerCount(eWorkerType::worker1) * GetBrickPerSec(eWorkerType::worker1);
}

double DataRemodeling::GetBrickPerClickCost() const {
  return UpgradeCost(1.02f, _brickPerClickLv);
}

double DataRemodeling::GetBrickPerSecCost() const {
  return UpgradeCost(1.025f, _brickPerSecLv);
}

void DataRemodeling::SetWorkerWorking(eWorkerType type, int index, bool hired) {
  // The index is not checked, so a -1 from GetWorkerIndex has to be caught before it gets here.
  _isWorkerWorking[static_cast<int>(type)][index] = hired;
}

int DataRemodeling::GetWorkerCount(eWorkerType type) const {
  return static_cast<int>(std::ranges::count(SlotsOf(type), true));
}

int DataRemodeling::GetWorkerIndex(eWorkerType type) const {
  for (int slot = 0; slot < WORKER_MAX_CNT; ++slot) {
    if (!GetWorkerWorking(type, slot)) return slot;
  }
  return -1;
}

float DataRemodeling::ProgressTowards(int step) const {
  // REMODELING_MAX is a finished state and not a step with a goal, which is why
  // IsRemodelingCompleted asks AllStepsDone first.
  return static_cast<float>(_brick) / static_cast<float>(Config::REMODELING_GOAL[step]);
}

void DataRemodeling::FinishRemodeling() {
  ++_type;
  _isRemodeling = false;
  _brick = 0;
  _brickPerClickLv = 0;
  _brickPerSecLv = 0;
  SetAllWorkerStop();
  // Saving comes last so that the store receives the reset values. Save also caps the step, so a
  // call after the last one leaves it at 14.
  Save();
}

}  // namespace drovik
