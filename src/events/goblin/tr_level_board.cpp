/*
 * Displays the treasure level and its experience and carries out the level-up. UpdateScreen
 * redraws from the save and then sets the button, which works only while the experience covers the
 * present requirement. LevelUp changes and saves the values before it redraws, so the board keeps
 * no copy of them.
 */
#include "events/goblin/tr_level_board.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr int kFirstBonusLevel = 2;
constexpr int kLevelsPerBonus = 10;

// The requirement belongs to the present level, so the result may change as soon as tr_level is
// raised.
int ExpMax() {
  return Config::GetTrExpLvUp(GameSave().tr_level);
}

}  // namespace

void TrLevelBoard::UpdateScreen() {
  const Save& save = GameSave();
  if (save.hideTreasure == 0) levelTxt->SetText(Tr("U293") + Key(" Lv.", save.tr_level));
  expTxt->SetText(Replace(Replace(Tr("U296"), "@", std::to_string(save.tr_exp)), "#",
                          std::to_string(ExpMax())));
  // Experience may exceed the requirement until the player levels up, so the fill is held at 1.
  bar->fill =
      std::clamp(static_cast<float>(save.tr_exp) / static_cast<float>(ExpMax()), 0.0f, 1.0f);
  ChkLevelUp();
}

void TrLevelBoard::ChkLevelUp() {
  const bool ready = GetLvDiff() > 0;
  lvUpBtn->SetInteractable(ready);
  lvUpBtn->image->color = ready ? kWhite : kGrey;
}

int TrLevelBoard::GetLvDiff() {
  // Integer division drops the remainder: with a requirement of 100, an experience of 99 gives 0
  // and 250 gives 2.
  return std::max(0, GameSave().tr_exp / ExpMax());
}

bool TrLevelBoard::IsBonus() {
  const int level = GameSave().tr_level;
  return level == kFirstBonusLevel || level % kLevelsPerBonus == 0;
}

void TrLevelBoard::LevelUp() {
  Save& save = GameSave();
  // Must come before the level is raised, or the next level's requirement would be taken off. The
  // surplus is kept: 130 less 100 leaves 30.
  save.tr_exp = SaturatingSubtract(save.tr_exp, ExpMax());
  save.tr_level = SaturatingAdd(save.tr_level, 1);
  save.SaveTrLv();
  PlayEffect("Upgrade");
  UpdateScreen();
  // IsBonus reads the level just reached, so the step from 9 to 10 opens the prize popup.
  if (IsBonus()) Game().ObjMgr().ShowMessage(PrefebList::TrLvUpMsg);
}

}  // namespace drovik
