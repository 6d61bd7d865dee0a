#pragma once

#include "events/goblin/three_can_popup.h"

namespace drovik {

// The prize of a treasure level: each of the three cans holds a rare item. Closing it before the
// result grants nothing.
class TrLvUpMsg final : public ThreeCanPopup {
 public:
  Wire<Text> lvMsg, detailMsg1;
  // The buttons that come with the result. It begins hidden.
  Wire<Object> afterOpenBox;

  // Closes it and opens the inventory.
  void OnClickInven();

 private:
  void OnCreate() override;
  Contents DrawContents() override;
  void EndOpenCan() override;

  int itemIdx = 0;
};

}  // namespace drovik
