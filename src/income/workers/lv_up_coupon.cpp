/*
 * Trades one worker's coupons for levels and draws the row that offers them. The click handlers
 * pair each kind with its gain, so kind 0 gives one level and kind 2 gives three. AlbaLvUp changes
 * the save first and then calls ChkScreen, which reads the new level and counts back from it.
 */
#include "income/workers/lv_up_coupon.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/alba_data.h"
#include "income/shop_texts.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {

// Stops the build if the configured number of coupons no longer matches 11 workers times 3 kinds.
static_assert(LvUpCoupon::kWorkers * LvUpCoupon::kKinds == Config::RARE_ITEM_TOTAL_COUPON);

void LvUpCoupon::AlbaLvUp(int addLv, int slotIdx) {
  Save& save = GameSave();
  // ChkScreen enables a button by its coupon count alone, so a worker not yet hired can still be
  // pressed here. This test keeps that coupon from being spent.
  if (save.GetAlbaLv(idx) <= 0 || save.GetAlbaLvUpCoupon(idx, slotIdx) <= 0) return;
  save.AddAlbaLvUpCoupon(idx, slotIdx, -1);
  save.AddAlbaLv(idx, addLv);
  ChkScreen();
  save.SaveAlba();
  save.SaveItemData();
}

void LvUpCoupon::ChkScreen() {
  const Save& save = GameSave();
  const int level = save.GetAlbaLv(idx);
  btnName->SetText(LevelText(AlbaData::ALBA_NAMES(idx), level) + "\n" +
                   Tr(level > 0 ? "U401" : "P13"));
  btnImage->color = level > 0 ? kWhite : kGrey;

  for (int kind = 0; kind < kKinds; ++kind) {
    const int count = save.GetAlbaLvUpCoupon(idx, kind);
    Button& button = *lvUpBtn[kind];
    button.label->SetText(ToText(kind + 1) + " UP\n(x" + ToText(count) + Tr("U406"));
    button.image->color = count > 0 ? kYellow : kGrey;
    button.SetInteractable(count > 0);
  }
}

}  // namespace drovik
