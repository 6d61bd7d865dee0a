#pragma once

#include <array>

#include "events/achievements/achievement_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace drovik {

class Achievement;
class Button;
class Image;
class Text;

// One row of the achievement board. It shows either the progress or the reward to claim.
class AchievementItem final : public Component {
 public:
  Wire<Image> body, pic, bar;
  Wire<Text> description, rewardCnt, conditionTxt;
  Wire<Button> rewardBtn;
  std::array<Wire<Image>, AchievementData::kLevels> levelImages;
  Wire<Image> rewardIcon1, rewardIcon2;  // mana and golden mana
  Color affordable;                      // of the row, while its reward can be claimed
  Color disabled;                        // of unclaimed level marks and the idle button
  Event<int> claimed;                    // this level, counted from 0

  void SetInfo(int pIdx, Achievement& pAchi);
  void OnClickReward();

 private:
  void OnEnable() override { StartRoutine(UpdateFunc()); }
  Routine UpdateFunc();
  void UpdateContent();
  void CheckCondition();
  void ShowLevel();

  Ref<Achievement> achievement;
  int idx = 0;
  int level = 0;
};

}  // namespace drovik
