#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Text;

// The chart of where the player's gold bars per tap (GPC) come from. Its rows weigh the sources by
// rules of their own, so they need not add up to the total above them.
class Dungeon_GPCPopup final : public Component {
 public:
  static constexpr int kRowsInChart1 = 41;
  static constexpr int kRowsInChart2 = 42;

  Wire<Text> txt_titleTotalGPC;
  Wire<Text> txt_infoTotalGPC;
  Wire<Text> txt_infoPureGPC;
  Wire<Text> txt_infoBonusGPC;
  Wire<Text> txt_chart1;
  Wire<Text> txt_chart2;

  // The flat part of a city's row.
  static int DivideCity(int countCity) { return countCity > 0 ? 100 : 0; }

 private:
  void OnEnable() override;
};

}  // namespace drovik
