#pragma once

#include <array>

#include "platform/engine/component.h"

namespace drovik {

class ClickerGame;
class Text;

// Starts the ten-minute countdown of the brick boost or the worker boost, for nothing or for one
// mana. The countdown is all that it starts: both boosts are part of every yield at all times.
class RemodelingSkillPopup final : public Component {
 public:
  enum Panel : int { kBrickPanel, kWorkerPanel, kPanelCount };
  static constexpr int kBoostMana = 1;

  std::array<Wire<Object>, kPanelCount> panels;
  Wire<Text> txt_title, txt_des;
  Wire<ClickerGame> clickerGame;

  // The clicker's two icons, which open this unless their boost is running.
  void OnClickBrickBoostSkill();
  void OnClickWorkerBoostSkill();
  void SelectPanel(Panel panel);

  void OnClickBrickBoostWithAd();
  void OnClickWorkerBoostWithAd();
  void OnClickBrickBoostWithMana();
  void OnClickWorkerBoostWithMana();
  void OnClickCloseButton() { Hide(); }

  void BrickBoost();
  void WorkerBoost();
};

}  // namespace drovik
