#pragma once

#include <array>

#include "platform/engine/component.h"
#include "tapping/boost.h"

namespace drovik {

class Button;
class Text;

// One row of the skill popup; `skill` is the number of the boost that it lengthens.
struct SkillUpgradeBtn {
  Wire<Text> _titleLvText, _descriptionText, _upgradeBtnCostText;
  Wire<Button> _upgradeBtn;

  void UpdateAllText(int skill) const;
  void UpdateTitleText(int skill) const;
  void UpdateDesText(int skill) const;
  void UpdateCostText(int skill) const;
};

// Sells the levels of the four skills, each in the currency of its boost.
class SkillUpgradePopup final : public Component {
 public:
  std::array<SkillUpgradeBtn, kBoostCount> _btns;
  // The notice mark on the way here.
  Wire<Object> _markObj;

  void OnClickSkillUpgrade(int skillnum);
  // Shows the mark exactly when the popup has never been opened.
  void InitMark();
  void InitText();
  // These colour the cost buttons. Any skill within reach lights the mark, but only a golden one
  // out of reach puts it out.
  void UpdateIsPurchasable();
  void UpdateIsPurchasableForMana(int skill);
  void UpdateIsPurchasableForGMana(int skill);

 private:
  void OnCreate() override { InitMark(); }
  void OnEnable() override;
  Routine UpdateIsPurchasableRoutine();
  void UpdateIsPurchasable(int skill);
  // Returns whether `owned` pays for the next level.
  bool TintButton(int skill, int owned) const;
};

}  // namespace drovik
