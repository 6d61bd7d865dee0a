/*
 * Builds what the player sees of the boosts: a bar whose buttons start them, an explanation,
 * badges for the running ones, and a popup that sells their upgrades. One boost number, counted
 * from 0, picks the colour, icon and currency, the entry in the controller's array and the
 * argument that a press passes on. The functions only create widgets and hand them to
 * FavoriteMenu, Items or SkillUpgradePopup, which act on them afterwards. BuildSkillPopup reads
 * Game().click, so the wallet has to exist before it runs.
 */
#include "screens/tapping/skill_bar.h"

#include "core/game_manager.h"
#include "core/ui/closers.h"
#include "core/ui/tween_move.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "tapping/click.h"
#include "tapping/favorite_menu.h"
#include "tapping/favorite_menu_button.h"
#include "tapping/items.h"
#include "tapping/skill_upgrade_popup.h"

namespace drovik {
namespace {

using namespace kit;

Sprite IconOf(eItemBtnType type) {
  return type == eItemBtnType::Click ? "icons/bolt" : "icons/clock";
}
Sprite CurrencyOf(int boost) {
  return IsGoldenBoost(boost) ? "icons/golden_mana" : "icons/mana";
}
Color ColorOf(int boost) {
  return IsGoldenBoost(boost) ? kAmber : kBlue;
}

void AddBoostButton(Object& bar, FavoriteMenu& menu, int boost) {
  // Boost 0 is centred at -177 and boost 3 at -177 + 291 = 114. Buttons 94 wide at a pitch of 97
  // stand 3 apart, and boost 3 ends at 161, just short of the close button's left edge at 166. A
  // fifth button would lie over that one.
  const Rect place{-177 + 97 * static_cast<float>(boost), 0, 94, 68};
  Button& button = Clicky(AddButton(bar, OPERATION(menu, SkillPlay, boost), place, ColorOf(boost)));
  Object& face = button.object();
  AddSprite(face, "Icon", {-24, 3, 38, 38}, IconOf(BoostType(boost)));
  AddText(face, "Factor", {18, 13, 48, 26}, Outlined(21), "x" + ToText(BoostFactor(boost)));
  AddSprite(face, "Currency", {10, -12, 22, 22}, CurrencyOf(boost));
  AddText(face, "Price", {29, -12, 16, 24}, Outlined(19), ToText(kBoostPrice));

  auto& slot = face.Add<FavoriteMenuButton>();
  slot.index = boost;
  slot.fMenu = menu;
  slot.button = button;
  slot.disableImg = AddSlab(face, "Lock", face.box(), Flat(kInk.WithAlpha(0.6f), 16)).object();
  // The gauge and the seconds are children of this object, so showing or hiding it switches both
  // together.
  Object& countdown = AddSlab(face, "Countdown", face.box(), Framed(kPlum)).object();
  slot.countdown = countdown;
  slot.coolTimeGaege = AddSlab(countdown, "Gauge", face.box().Inset(3), Flat(ColorOf(boost), 13));
  slot.coolTimeTxt = AddText(countdown, "Seconds", face.box(), Outlined(32));
  slot.disableImg->Hide();
  countdown.Hide();
  menu.buttons[boost] = slot;
}

// Returns only the text inside the badge. The caller gets the badge itself by looking up `name` in
// stage.effects, so the two names must differ.
Text& AddBoostBadge(Stage& stage, eItemBtnType type, std::string name, float x) {
  Object& badge = AddHidden(stage.effects, std::move(name), {x, 190, 0, 0});
  badge.Add<SpringUp>();
  AddSlab(badge, "Rim", {0, 0, 132, 50}, Framed(kGold, 25));
  return AddAmount(badge, "Countdown", {0, 0, 120, 38}, IconOf(type));
}

// A row with the boost's badge at its left end.
Object& AddBoostRow(Object& parent, int boost, const Rect& place) {
  Object& row = AddSlab(parent, Key("Skill", boost), place, Framed(kWhite, 18)).object();
  Object& badge = AddThumbnail(row, ColorOf(boost));
  AddSprite(badge, "Icon", badge.box().Inset(9), IconOf(BoostType(boost)));
  return row;
}

Object& BuildExplanation(Stage& stage, FavoriteMenu& menu) {
  Object& window = AddHidden(stage.popups, "BoostExplanation");
  const Popup popup = AddPopup(window, {520, 680}, Tr("Boosts"));
  AddText(popup.panel, "Intro", {0, 272, 470, 50}, Dark(25), Tr("Boosts_Intro"));
  for (int boost = 0; boost < kBoostCount; ++boost) {
    // Rows are 90 tall and step down by 98, which leaves 8 between them: boost 0 is at 196, boost
    // 1 at 98.
    Object& row =
        AddBoostRow(popup.panel, boost, {0, 196 - 98 * static_cast<float>(boost), 480, 90});
    AddText(row, "Title", {-10, 16, 280, 32}, Dark(25, Align::Left), Tr(Key("skillTitle", boost)));
    AddText(row, "Effect", {-10, -16, 280, 28}, Soft(21, Align::Left), Tr(Key("skillDes", boost)));
    AddAmount(row, "Price", {182, 0, 84, 42}, CurrencyOf(boost), ToText(kBoostPrice));
  }
  AddText(popup.panel, "Rule", {0, -192, 470, 76}, Soft(21), Tr("Boosts_Rule"));
  AddTextButton(popup.panel, OPERATION(menu, OnClickOffExplan), {0, -280, 220, 68}, kGreen,
                Tr("Boosts_GotIt"));
  return window;
}

}  // namespace

FavoriteMenu& BuildSkillBar(Stage& stage, Items& items) {
  // Placed so that the closed bar is wholly behind the menu bar.
  Object& rail = stage.hud.AddChild("SkillRail", {0, -73, 0, 0});
  const Rect place{0, FavoriteMenu::off.y, plan::kSkillBar.width + 6, 82};
  Object& bar = AddSlab(rail, "SkillBar", place, Flat(kInk.WithAlpha(0.55f), 22)).object();
  bar.Add<Blocker>();
  // The menu is added before any button, because each press is bound to it and each slot keeps a
  // link to it.
  auto& menu = bar.Add<FavoriteMenu>();
  auto& slide = bar.Add<TweenMove>();
  slide.mType = TweenMove::eMoveType::RecTransform;
  slide.mAnimCurve = Curve({{0, 0}, {1, 1}}, Ease::Out);
  slide.mDuration = 0.2f;
  menu.tween = slide;

  for (int boost = 0; boost < kBoostCount; ++boost) AddBoostButton(bar, menu, boost);
  menu.offBtn = Clicky(AddIconButton(bar, OPERATION(menu, OffMenu), {194, 0, 56, 68},
                                     "icons/arrow_down", kPlum))
                    .object();
  // The tab is a child of the bar and so slides with it. Its lower edge is at 80 - 28 = 52 and the
  // bar's upper edge at 41, so it lies wholly above the bar rather than on it.
  Object& tab = Clicky(AddButton(bar, OPERATION(menu, OnMenu), {0, 80, 190, 56}, kBlue)).object();
  AddSprite(tab, "Icon", {-66, 2, 36, 36}, "icons/bolt");
  AddText(tab, "Label", {0, 2, 96, 36}, Outlined(25), Tr("Boosts"));
  AddSprite(tab, "Arrow", {68, 2, 26, 26}, "icons/arrow_up");
  menu.onBtn = tab;
  menu.explanPlanPopup = BuildExplanation(stage, menu);

  items.txt_GPC = AddBoostBadge(stage, eItemBtnType::Click, "TapBoost", -74);
  items.txt_GPS = AddBoostBadge(stage, eItemBtnType::Sec, "IncomeBoost", 74);
  // These names must match the ones just passed to AddBoostBadge, since the result of the lookup
  // is dereferenced at once.
  items.iconGpc = *stage.effects.Find("TapBoost");
  items.iconGps = *stage.effects.Find("IncomeBoost");
  return menu;
}

SkillUpgradePopup& BuildSkillPopup(Stage& stage) {
  Object& window = AddHidden(stage.windows, "SkillPopup");
  auto& skills = window.Add<SkillUpgradePopup>();
  const Popup popup = AddPopup(window, {572, 660}, Tr("Skills"));
  Clicky(popup.AddClose(OPERATION(popup.panel.Add<ParentSetActiveFalse>(), ParentActiveFalse)));

  // The dimmer covers the header's balances.
  Text& mana = AddAmount(popup.panel, "Mana", {-100, 262, 180, 42}, "icons/mana");
  Text& golden = AddAmount(popup.panel, "GoldenMana", {100, 262, 180, 42}, "icons/golden_mana");
  Click& click = *Game().click;
  // This runs long after the function has returned. Capturing by reference works because mana,
  // golden and click are themselves references to objects that live on. A plain local, such as
  // popup, would be gone by then.
  click.screenUpdated.Add(window, [&] {
    mana.SetText(ToText(click.Mana()));
    golden.SetText(ToText(click.GoldMana()));
  });

  for (int skill = 0; skill < kBoostCount; ++skill) {
    Object& row =
        AddBoostRow(popup.panel, skill, {0, 164 - 136 * static_cast<float>(skill), 540, 126});
    // The same index goes to OnClickSkillUpgrade below, so a press and the texts it changes stay
    // on one row. Title, description and cost are created blank, for the popup to fill.
    SkillUpgradeBtn& texts = skills._btns[skill];
    texts._titleLvText = AddText(row, "Title", {-9, 34, 270, 34}, Soft(25, Align::Left));
    texts._descriptionText = AddText(row, "Description", {-9, -16, 270, 62}, Dark(21, Align::Left));
    Button& buy = Clicky(
        AddButton(row, OPERATION(skills, OnClickSkillUpgrade, skill), {196, 0, 124, 80}, kWhite));
    AddSprite(buy.object(), "Currency", {-34, 2, 38, 38}, CurrencyOf(skill));
    texts._upgradeBtnCostText = AddText(buy.object(), "Cost", {18, 2, 68, 44}, Dark(30));
    texts._upgradeBtn = buy;
  }
  return skills;
}

}  // namespace drovik
