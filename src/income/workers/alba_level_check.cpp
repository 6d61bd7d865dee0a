/*
 * Turns a worker's level into a row of milestone marks and one line about the next milestone.
 * CheckLv draws both, and HasMilestone tells it which milestones the worker has at all.
 * NextMilestoneText asks the same function, so the line does not promise an opening whose mark is
 * hidden.
 */
#include "income/workers/alba_level_check.h"

#include "income/shop_texts.h"
#include "income/training/alba_training.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

// The last worker uncovers nobody, and only the first eleven train.
bool HasMilestone(int alba, int level) {
  if (level == Save::kNextAlbaLevel) return alba + 1 < Config::ALBA_CNT;
  if (level == Save::kTrainingLevel) return alba < AlbaTraining::kSlots;
  return true;
}

// The tests run upwards and rely on the thresholds rising in the order of kMilestones. The last
// worker fails the first test at any level and so gets the kKaksungLevel text from the start.
std::string NextMilestoneText(int alba, int level) {
  if (level < Save::kNextAlbaLevel && HasMilestone(alba, Save::kNextAlbaLevel)) {
    return Replace(Tr("AlbaNextLvInfo1"), "@", AlbaTerm("Alba", alba + 1));
  }
  if (level < Save::kKaksungLevel) {
    // The "30" in the translated text acts as the placeholder for this worker's own figure.
    return Replace(Tr("AlbaNextLvInfo2"), "30", ToText(Config::ALBA_KAKSUNG_BUFFS[alba]));
  }
  if (level < Save::kTrainingLevel) {
    // A worker who does not train gets an empty line until kTrainingLevel, and then the
    // kAlba20Level text.
    return HasMilestone(alba, Save::kTrainingLevel) ? Tr("AlbaNextLvInfo4") : "";
  }
  return level < Save::kAlba20Level ? Tr("AlbaNextLvInfo3") : "";
}

}  // namespace

void AlbaLevelCheck::CheckLv(int myNum, int lv) const {
  txt_nextLvInfo->SetText(NextMilestoneText(myNum, lv));
  for (std::size_t i = 0; i < kMilestones.size(); ++i) {
    img_check[i]->color = lv >= kMilestones[i] ? kRed : kWhite;
    img_check[i]->SetShown(HasMilestone(myNum, kMilestones[i]));
  }
}

}  // namespace drovik
