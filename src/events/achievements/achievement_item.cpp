/*
 * Draws one achievement and pays out its reward. UpdateContent redraws what depends on the level,
 * while CheckCondition redraws what depends on progress and is repeated by UpdateFunc for as long
 * as the row runs. Whether a level is reached is decided by AchievementNotify. A claim tests the
 * stored level, pays, saves the raised level, and then has the board and the row redrawn.
 */
#include "events/achievements/achievement_item.h"

#include <algorithm>

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/achievements/achievement.h"
#include "events/achievements/achievement_notify.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

bool PaysMana(int idx, int level) {
  return AchievementData::RewardType(idx, level) == AchievementData::Currency::Mana;
}

}  // namespace

void AchievementItem::SetInfo(int pIdx, Achievement& pAchi) {
  achievement = pAchi;
  idx = pIdx;
  // Goes first because it loads the level that CheckCondition works with.
  UpdateContent();
  CheckCondition();
}

Routine AchievementItem::UpdateFunc() {
  for (;;) {
    // The routine starts on enabling, which can come before SetInfo; until then the row has no
    // achievement to check.
    if (achievement) CheckCondition();
    co_await Wait(Config::WFS_1);
  }
}

void AchievementItem::UpdateContent() {
  level = GameSave().achievementLv[idx];
  // A completed achievement goes on naming its last target.
  const float target =
      AchievementData::Condition(idx, std::min(level, AchievementData::kLevels - 1));
  description->SetText(Replace(Tr(AchievementData::Description(idx, level)), "00",
                               AchievementData::IsMoney(idx) ? GoldText(target) : Grouped(target)));
  pic->SetSprite(Sprite("Images/").append(AchievementData::Pic(idx)));
  ShowLevel();
  const float rate = Game().achievementNotify->GetConditionRate(idx, level);
  // A reached target empties the bar: a rate of 0.4 fills 40 percent of it, while 1 or more gives
  // 0.
  bar->fill = rate < 1 ? rate : 0;
}

void AchievementItem::ShowLevel() {
  for (int i = 0; i < AchievementData::kLevels; ++i) {
    levelImages[i]->color = i < level ? kWhite : disabled;
  }
}

void AchievementItem::CheckCondition() {
  AchievementNotify& notify = *Game().achievementNotify;
  // This also raises the stored best record, which GetConditionStr reads below, so it has to run
  // first.
  const bool reached = notify.CheckCondition(idx, level);
  body->color = reached ? affordable : kWhite;
  rewardBtn->SetShown(level < AchievementData::kLevels);
  rewardBtn->image->color = reached ? kWhite : disabled;
  rewardBtn->SetInteractable(reached);
  // At level 5 nothing counts as reached, which keeps RewardCnt from reading past its table.
  rewardCnt->SetText(reached ? ToText(AchievementData::RewardCnt(idx, level)) + Tr("U497") : "");
  conditionTxt->SetText(reached ? "" : notify.GetConditionStr(idx, level));
  rewardIcon1->SetShown(reached && PaysMana(idx, level));
  rewardIcon2->SetShown(reached && !PaysMana(idx, level));
}

void AchievementItem::OnClickReward() {
  Save& save = GameSave();
  // Read again from the save, so that the check and the reward don't rest on the level last drawn.
  level = save.achievementLv[idx];
  if (!Game().achievementNotify->CheckCondition(idx, level)) return Log("Reward upgrade Fail");

  // Taken before the level is raised, as the reward belongs to the level being claimed: the first
  // claim looks up level 0.
  const int amount = AchievementData::RewardCnt(idx, level);
  if (PaysMana(idx, level)) {
    Game().click->AddCash(amount);
  } else {
    Game().click->AddCashsuper(amount);
  }
  claimed.Raise(level);
  // From here on a further click is tested against the next level's target.
  save.achievementLv[idx] = ++level;
  save.SaveAchievement();

  achievement->ShowLevelSum();
  CheckCondition();
  UpdateContent();
}

}  // namespace drovik
