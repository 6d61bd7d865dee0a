/*
 * Draws the rows of the skill popup and sells the levels behind them. Levels and prices are read
 * from the save at each call, so a row goes stale until it is redrawn. Opening the popup sets a
 * stored flag, fills the rows and starts a routine that keeps recolouring the buttons and updating
 * the mark. A press pays first, then raises and stores the level, and then redraws that one row.
 */
#include "tapping/skill_upgrade_popup.h"

#include "core/config.h"
#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kMaxLevel = 200;
constexpr const char* kOpenedKey = "IsSkillUpgradeFirst";

int Level(int skill) {
  return GameSave()._skillLv[skill];
}

bool IsMaxed(int skill) {
  return Level(skill) >= kMaxLevel;
}

}  // namespace

void SkillUpgradeBtn::UpdateAllText(int skill) const {
  UpdateTitleText(skill);
  UpdateDesText(skill);
  UpdateCostText(skill);
}

void SkillUpgradeBtn::UpdateTitleText(int skill) const {
  const std::string level = "<color=black>Lv." + ToText(Level(skill)) + "</color>";
  _titleLvText->SetText(Tr(Key("skillTitle", skill)) +
                        (IsMaxed(skill) ? " " + level + " (MAX)" : "  " + level));
}

// Gives the length at this level and, below the cap, at the next. At level 199 both appear with
// (MAX) after them, since the next level is the last; at 200 a single length remains.
void SkillUpgradeBtn::UpdateDesText(int skill) const {
  const int level = Level(skill);
  std::string length = ToText(BoostSeconds(level));
  if (!IsMaxed(skill)) length += " -> " + ToText(BoostSeconds(level + 1));
  _descriptionText->SetText(Tr(Key("skillDes", skill)) + "\n<b>" + length + " " + Tr("U289") +
                            (level == kMaxLevel - 1 ? "(MAX)</b>" : "</b>"));
}

void SkillUpgradeBtn::UpdateCostText(int skill) const {
  _upgradeBtnCostText->SetText(IsMaxed(skill) ? "MAX" : ToText(GameSave().SkillUpgardeCost(skill)));
  _upgradeBtn->SetInteractable(!IsMaxed(skill));
}

void SkillUpgradePopup::InitMark() {
  _markObj->SetShown(PlainStore().GetInt(kOpenedKey) == 0);
}

void SkillUpgradePopup::OnEnable() {
  StartRoutine(UpdateIsPurchasableRoutine());
  InitText();
}

void SkillUpgradePopup::InitText() {
  if (PlainStore().GetInt(kOpenedKey) == 0) PlainStore().SetInt(kOpenedKey, 1);
  for (int skill = 0; skill < kBoostCount; ++skill) _btns[skill].UpdateAllText(skill);
}

void SkillUpgradePopup::OnClickSkillUpgrade(int skillnum) {
  Save& save = GameSave();
  // Comes before the payment, so that pressing a skill at level 200 spends nothing.
  if (IsMaxed(skillnum)) return;
  if (!Game().click->SpendMana(save.SkillUpgardeCost(skillnum), IsGoldenBoost(skillnum))) return;
  const int level = ++save._skillLv[skillnum];
  save.SaveSkillLv();
  SecondStore().Flush();
  _btns[skillnum].UpdateAllText(skillnum);
  // Recolours this button at once; the others wait for the routine's next pass.
  UpdateIsPurchasable(skillnum);
  // Up to the cap of 200, this reports levels 1, 10, 100 and 200.
  if (level == 1 || level == 10 || level % 100 == 0) {
    FBAnalytics::SendEvent(Key("Skill_", skillnum) + Key("_Upgrade_", level));
  }
}

Routine SkillUpgradePopup::UpdateIsPurchasableRoutine() {
  while (true) {
    UpdateIsPurchasable();
    co_await Wait(1);
  }
}

void SkillUpgradePopup::UpdateIsPurchasable() {
  for (int skill = 0; skill < kBoostCount; ++skill) UpdateIsPurchasable(skill);
}

void SkillUpgradePopup::UpdateIsPurchasable(int skill) {
  IsGoldenBoost(skill) ? UpdateIsPurchasableForGMana(skill) : UpdateIsPurchasableForMana(skill);
}

void SkillUpgradePopup::UpdateIsPurchasableForMana(int skill) {
  if (TintButton(skill, Game().click->Mana())) _markObj->Show();
}

void SkillUpgradePopup::UpdateIsPurchasableForGMana(int skill) {
  const bool affordable = TintButton(skill, Game().click->GoldMana());
  // A golden skill at its cap is never affordable, so without this test it would put out a mark
  // that another skill had lit.
  if (!IsMaxed(skill)) _markObj->SetShown(affordable);
}

bool SkillUpgradePopup::TintButton(int skill, int owned) const {
  const bool affordable = !IsMaxed(skill) && owned >= GameSave().SkillUpgardeCost(skill);
  _btns[skill]._upgradeBtn->image->color = affordable ? Config::C_AVAILABLE : kWhite;
  return affordable;
}

}  // namespace drovik
