/*
 * Builds the two popups that open over a match: the result panel with its win and loss sides, and
 * the pause window. Both hang under the PlayDungeons object, and their buttons call back into it.
 * AddResultPopup lays down the panel and the rival's portrait first, then puts the two hidden
 * outcomes on top, so an outcome is seen once both it and the panel are revealed. Widgets needed
 * later are stored in Dungeon_ResultPopup or in matches._pausePopup.
 */
#include "dungeon/dungeon_result_popup.h"
#include "dungeon/play_dungeons.h"
#include "platform/engine/services.h"
#include "screens/dungeon/dungeon_kit.h"
#include "screens/dungeon/match_screen.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"

namespace drovik::dungeon {
namespace {

using namespace kit;

// The result leaves the duellists in view below it.
constexpr Rect kResultPanel{0, 246, 588, 430};
// Middle of the rival's portrait. The medallion, face, tick and laurel are placed relative to it,
// so they move together when it changes.
constexpr Vec2 kRivalAt{-184, 52};
constexpr Rect kGathered{88, 94, 340, 80};
constexpr Rect kTotal{88, 18, 340, 60};

Object& AddOutcome(Object& panel, std::string name, std::string_view title, Color color) {
  Object& outcome = AddHidden(panel, std::move(name));
  Text& caption = AddRibbon(outcome, {0, 172}, 320, Tr(title));
  // AddRibbon returns the caption, not the band behind it, so the colour is reached through the
  // caption's parent, which must carry an Image with a slab.
  caption.object().parent()->Get<Image>()->slab->fill = color;
  return outcome;
}

Text& AddTotal(Object& outcome) {
  Object& pill = AddSlab(outcome, "Total", kTotal, Flat(kInk, 18)).object();
  AddSprite(pill, "Icon", {-136, 0, 48, 32}, "dungeon/bar");
  // The pill runs from -170 to 170 and the icon ends at -112, so the text starts at 26 - 132 =
  // -106 to stay clear of it.
  Text& total = AddText(pill, "Amount", {26, 0, 264, 54}, Light(26));
  total.color = kGold;
  return total;
}

void AddWin(Dungeon_ResultPopup& result, Object& panel, const Sounds& sounds) {
  Object& win = AddOutcome(panel, "Win", "Dungeon_Win", kTeal);
  result._win = win;
  sounds.AddFanfare(win, "DuelWin");
  AddSprite(win, "Beaten", {kRivalAt.x + 48, kRivalAt.y - 44, 64, 64}, "icons/check");
  result.txt_winAddGoldbar = AddText(win, "Gathered", kGathered, Dark(22));
  result.txt_winTotalGoldbar = AddTotal(win);
  Object& bonus = AddSlab(win, "Bonus", {0, -88, 516, 84}, Framed(kTeal)).object();
  result.txt_winBonusGPSBuff = AddText(bonus, "Line", {0, 0, 490, 72}, Light(25));
  // The prizes are literal text and no handle to them is kept, so a change of prize has to be
  // repeated here.
  AddAmount(win, "ManaPrize", {-70, -170, 124, 44}, "icons/mana", "+5");
  AddAmount(win, "GoldenManaPrize", {70, -170, 124, 44}, "icons/golden_mana", "+1");
}

void AddLoss(Dungeon_ResultPopup& result, Object& panel, PlayDungeons& matches,
             const Sounds& sounds) {
  Object& lose = AddOutcome(panel, "Lose", "Dungeon_Lose", kCoral);
  result._lose = lose;
  sounds.AddFanfare(lose, "DuelLose");
  AddSprite(lose, "Laurel", {kRivalAt.x, kRivalAt.y - 26, 190, 136}, "dungeon/laurel");
  result.txt_loseAddGoldbar = AddText(lose, "Gathered", kGathered, Dark(24));
  result.txt_loseTotalGoldbar = AddTotal(lose);
  AddText(lose, "Advice", {0, -76, 510, 60}, Soft(21), Tr("Dungeon_Advice"));
  sounds.Clicky(AddTextButton(lose, OPERATION(matches, OnClickRestartAd), {-132, -154, 250, 76},
                              kGreen, Tr("Dungeon_RetryFree")));
  // The mana retry is kept in the result for later use, while the free one is wired up and let go.
  result.btn_restartMana = sounds.Clicky(AddManaButton(lose, OPERATION(matches, OnClickRestartMana),
                                                       {132, -154, 250, 76}, Tr("Dungeon_Retry")));
}

}  // namespace

Dungeon_ResultPopup& AddResultPopup(PlayDungeons& matches, const Sounds& sounds) {
  Object& panel = AddPanel(matches.object(), "Result", kResultPanel);
  panel.Hide();
  panel.Add<SpringUp>();
  auto& result = panel.Add<Dungeon_ResultPopup>();
  AddSlab(panel, "Medallion", {kRivalAt.x, kRivalAt.y, 136, 136}, Framed(kSky, 68));
  result.img_enemyFace = AddSprite(panel, "Rival", {kRivalAt.x, kRivalAt.y + 8, 128, 141}, "");
  // Fills the array in floor order, entry 0 with the head of floor 0, so a floor number indexes it
  // directly.
  for (int floor = 0; Sprite & face : result.img_enemyFaces) face = RivalSprite(floor++, "_head");
  AddWin(result, panel, sounds);
  AddLoss(result, panel, matches, sounds);
  return result;
}

void AddPausePopup(PlayDungeons& matches, const Sounds& sounds) {
  Object& window = AddHidden(matches.object(), "Pause");
  // Keeps the whole window, not the panel inside it, so that showing or hiding it takes everything
  // in the popup along.
  matches._pausePopup = window;
  Object& panel = AddPopup(window, {460, 440}, Tr("Dungeon_Paused")).panel;
  AddFigure(panel, "Drovik", {0, -6}, 0.66f, "figures/drovik1", "sleepy");
  AddText(panel, "Warning", {0, -62, 410, 76}, Soft(21), Tr("Dungeon_GiveUpWarning"));
  sounds.Clicky(AddTextButton(panel, OPERATION(matches, OnClickBack), {-108, -158, 196, 72}, kCoral,
                              Tr("Dungeon_GiveUp")));
  sounds.Clicky(AddTextButton(panel, OPERATION(matches, OnClickPlay), {108, -158, 196, 72}, kGreen,
                              Tr("Dungeon_Resume")));
}

}  // namespace drovik::dungeon
