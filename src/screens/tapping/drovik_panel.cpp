/*
 * Fills Drovik's panel with a level row on top and two shortcut rows below it. A shortcut shows
 * the window it was given, while the level row sends both a click and a held press to
 * UpgradManager. After that the row follows Click: each screenUpdated refreshes Drovik's outfit
 * and the row's texts, so Game().click has to be set before the panel is built.
 */
#include "screens/tapping/drovik_panel.h"

#include "core/game_manager.h"
#include "core/ui/hold_to_repeat.h"
#include "events/inventory/otjang.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "screens/events/wardrobe.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "tapping/click.h"
#include "tapping/favorite_menu.h"
#include "tapping/skill_upgrade_popup.h"
#include "tapping/upgrad_manager.h"

namespace drovik {
namespace {

using namespace kit;

UpgradManager& AddLevelRow(Object& panel) {
  Object& row = AddSlab(panel, "Level", {0, 116, kRowWidth, 176}, Framed(kPaper, 18)).object();
  Object& frame = AddThumbnail(row);
  AddSunburst(frame, {}, 146, kWhite);
  // Outfit 0 is a stand-by until the first screenUpdated puts on the one he wears.
  const Figure drovik = AddPortrait(frame, frame.box().Inset(4), OutfitSprite(0), "happy");
  AddIdle(drovik, 3.6f, false);

  auto& upgrade = row.Add<UpgradManager>();
  upgrade.nowInfo = AddText(row, "NowInfo", {82, 58, 360, 42}, Dark(32, Align::Left));
  upgrade.itemInfo = AddText(row, "ItemInfo", {22, -4, 172, 72}, Dark(26, Align::Left));
  AddSprite(row, "Coin", {-84, 12, 30, 30}, "icons/coin");
  AddSprite(row, "Tap", {-84, -20, 30, 30}, "icons/tap");
  AddText(row, "Hint", {82, -64, 360, 28}, Soft(18, Align::Left), Tr("Level_HoldHint"));
  Button& buy = AddTextButton(row, OPERATION(upgrade, PurchasedUpgrad), {188, -4, 152, 84}, kWhite,
                              Tr("Level_Up"));
  buy.label->object().size.y = 40;  // a long caption shrinks instead of wrapping
  // Holding repeats the same purchase as a click, so both go through PurchasedUpgrad and its
  // checks.
  row.Add<HoldToRepeat>().Bind(buy, [&upgrade] { upgrade.PurchasedUpgrad(); });
  upgrade.buttonImage = *buy.image;
  upgrade.clickName = "+";
  upgrade.standard = kStone;
  upgrade.affordable = kGreen;

  // Levels can come faster than the 0.25 seconds of the shrink while the button is held. Stopping
  // the running tween first lets each level start again from 1.12 and settle at 1.
  upgrade.leveledUp.Add(frame, [&frame] {
    tween::Stop(frame);
    frame.scale = {1.12f, 1.12f};
    tween::Scale(frame, {1, 1}, 0.25f);
  });
  // The street can still be tapped above this panel, so the button has to follow the gold.
  Game().click->screenUpdated.Add(upgrade, [&upgrade, drovik] {
    drovik.body.SetSprite(OutfitSprite(Game().otjangScript->clothNum()));
    if (upgrade.IsShown()) upgrade.TextUpdate();
  });
  return upgrade;
}

// The title is used twice, as the name of the row's object and as the key of its translated text.
struct Shortcut {
  const char* name;  // of its button
  const char* icon;
  const char* title;
  const char* blurb;
};

// Returns the button's object and not the row, so a caller can hang a mark on it and reach the row
// through parent().
Object& AddShortcut(Object& panel, float y, const Shortcut& shortcut, Object& target) {
  Object& row = AddSlab(panel, shortcut.title, {0, y, kRowWidth, 104}, Framed(kWhite, 18)).object();
  Object& frame = AddThumbnail(row);
  AddSprite(frame, "Icon", frame.box().Inset(9), shortcut.icon);
  AddText(row, "Title", {-66, 26, 212, 34}, Dark(26, Align::Left), Tr(shortcut.title));
  AddText(row, "Blurb", {-66, -17, 212, 52}, Soft(19, Align::Left), Tr(shortcut.blurb));
  return Clicky(AddTextButton(row, {shortcut.name, [&target] { target.Show(); }}, {188, 0, 152, 68},
                              kTeal, Tr("Tapping_Open")))
      .object();
}

}  // namespace

UpgradManager& BuildDrovikPanel(Object& panel, SkillUpgradePopup& skills, FavoriteMenu& skill_bar,
                                Object& buff_board) {
  Object& to_skills = AddShortcut(
      panel, -32, {"OpenSkills", "icons/bolt", "Skills", "Skills_Blurb"}, skills.object());
  // The mark is handed over before InitMark runs; keep that order.
  skills._markObj = AddNoticeMark(to_skills, {70, 28});
  skills.InitMark();
  // Sits on the row, in the gap between the texts, which end at x = 40, and the button, which
  // starts at 112.
  AddIconButton(*to_skills.parent(), OPERATION(skill_bar, OnClickOpenExplan), {76, 0, 58, 58},
                "icons/info");
  AddShortcut(panel, -144, {"OpenBonuses", "icons/chart", "BuffBoard_Title", "BuffBoard_Blurb"},
              buff_board);
  return AddLevelRow(panel);
}

}  // namespace drovik
