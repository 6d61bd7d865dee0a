/*
 * Creates the rows once at the start, gives each its index and a way back to this board, and shows
 * the sum of the claimed levels, which a row has redrawn after a claim.
 */
#include "events/achievements/achievement.h"

#include <numeric>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "events/achievements/achievement_data.h"
#include "events/achievements/achievement_item.h"
#include "platform/engine/store.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"

namespace drovik {

void Achievement::OnStart() {
  for (int i = 0; i < AchievementData::kCount; ++i) {
    Object& row = *Game().ObjMgr().ShowMessage("AchievementItem", *scroll);
    // Counted down from the position the row is created with: row 3 sits 300 units lower.
    row.position.y -= static_cast<float>(i) * kRowPitch;
    row.SetName(Key("AchievementItem", i));
    row.Get<AchievementItem>()->SetInfo(i, *this);
  }
  ShowLevelSum();
}

void Achievement::ShowLevelSum() {
  const auto& levels = GameSave().achievementLv;
  achiSumTxt->SetText(ToText(std::accumulate(levels.begin(), levels.end(), 0)) + "/" +
                      ToText(AchievementData::GetTotalLevel()));
}

}  // namespace drovik
