#pragma once

#include "core/currency_converter.h"
#include "platform/engine/component.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {

// The board that announces the goblin, and then counts the gold knocked out of him.
class TreasureGoblinMessage final : public Component {
 public:
  Wire<Text> getGoldText;

  void ShowMsg() {
    getGoldText->SetText(Tr("U501"));
    Show();
  }
  void HideMsg() { Hide(); }
  void ShowGold(float getTotalGold) { getGoldText->SetText(GoldText(getTotalGold) + Tr("U465")); }
};

}  // namespace drovik
