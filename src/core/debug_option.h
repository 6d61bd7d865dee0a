#pragma once

#include "platform/engine/component.h"

namespace drovik {

// The debug panel, which hands out money, items and levels. Only DebugMode opens it.
class DebugOption final : public Component {
 public:
  void OpenWin() { Show(); }
  void OnClickClose() { Hide(); }

  void OnClickMoney100zo();
  void OnClickMoneyUp();
  void OnClickManaUp();
  void OnClickGManaUp();
  void OnClickDosaReset();
  void OnClickDosaCooltimeReset();
  void OnClickTreasureNoCooltime();
  void OnClickTreasureExpUp();
  void OnClickAllPet();
  void OnClickAllDress();
  void OnClickPetMaxPower();
  void OnClickAllCoupon();
  void OnClickGoldBuffCooltime0();
  void OnClickAllSweatUp100();
  void OnClickBrick100000();
  void OnClickAllAntique100();
};

}  // namespace drovik
