#pragma once

#include <array>

namespace drovik {

// A worker2 brings twice the bricks of a worker1.
enum class eWorkerType { worker1, worker2 };

// The remodelling game's progress. Its fourteen steps remodel each of the seven buildings twice; a
// step is finished by collecting its goal of bricks.
class DataRemodeling final {
 public:
  static constexpr int WORKER_MAX_CNT = 10;  // of each kind
  static constexpr int REMODELING_MAX = 14;

  // The current step has been entered, so the automatic tap and the workers run.
  bool _isRemodeling = false;
  int _type = 0;  // the current step; REMODELING_MAX once all are done
  double _brick = 0;
  int _brickPerClickLv = 0;
  int _brickPerSecLv = 0;
  // Seconds left of the two boosts.
  int _brickBoostApplyTime = 0;
  int _workerBoostApplyTime = 0;

  void Load();
  void Save();

  double GetBrickPerClick() const;
  // What one worker of that kind brings at a time, and what all the hired ones bring together.
  double GetBrickPerSec(eWorkerType type) const;
  double GetTotalBrickPerSec() const;
  // The prices of the two upgrades, in bricks. They become infinite.
  double GetBrickPerClickCost() const;
  double GetBrickPerSecCost() const;
  static constexpr int GetAnimationSpeed() { return 4; }

  bool GetWorkerWorking(eWorkerType type, int index) const { return SlotsOf(type)[index]; }
  void SetWorkerWorking(eWorkerType type, int index, bool hired);
  int GetWorkerCount(eWorkerType type) const;
  // The lowest free slot of that kind, or -1.
  int GetWorkerIndex(eWorkerType type) const;
  void SetAllWorkerStop() { _isWorkerWorking = {}; }

  bool AllStepsDone() const { return _type == REMODELING_MAX; }
  // The bricks as a share of that step's goal; above 1 once they exceed it.
  float ProgressTowards(int step) const;
  bool IsRemodelingCompleted() const { return AllStepsDone() || ProgressTowards(_type) >= 1; }
  // Moves on to the next step, without bricks, upgrades or workers. The boosts run on.
  void FinishRemodeling();

 private:
  using Slots = std::array<bool, WORKER_MAX_CNT>;

  const Slots& SlotsOf(eWorkerType type) const { return _isWorkerWorking[static_cast<int>(type)]; }

  std::array<Slots, 2> _isWorkerWorking{};
};

}  // namespace drovik
