#pragma once

#include <string>

#include "platform/engine/component.h"

namespace drovik {

// Measures the achievements, keeps their best records, and marks the main screen while a reward can
// be claimed. `idx` and `level` are those of AchievementData.
class AchievementNotify final : public Component {
 public:
  Wire<Object> newMark;

  // Whether the next level's target is reached. It also brings the best record up to date.
  bool CheckCondition(int idx, int level);
  // The progress towards that target, as text and as a fraction.
  std::string GetConditionStr(int idx, int level) const;
  float GetConditionRate(int idx, int level) const;
  void ChkNew();

 private:
  void OnEnable() override { loop_ = StartRoutine(UpdateFunc()); }
  void OnStart() override;
  void OnDisable() override { loop_.Stop(); }
  Routine UpdateFunc();

  // The present value of what an achievement measures, for the two that are gold and the others.
  float Value(int idx, int level) const;
  int Count(int idx, int level) const;

  // Counted once per scene.
  int bgCount = 0;
  int petCount = 0;
  TaskHandle loop_;
};

}  // namespace drovik
