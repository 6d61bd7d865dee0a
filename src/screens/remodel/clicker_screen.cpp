#include "screens/remodel/clicker_screen.h"

#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "remodel/clicker_game.h"
#include "remodel/remodeling_skill_popup.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"
#include "screens/remodel/building_site.h"
#include "screens/remodel/clicker_popups.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{288, 124};
constexpr Rect kCardButton{42, -27, 188, 56};

// The screen covers the wallet, and builders are paid in mana.
class ManaBalance final : public Component {
 private:
  void OnLateFrame() override { object().Get<Text>()->SetText(Grouped(Game().click->Mana())); }
};

// A plum band from the edge of the site to beyond the edge of the screen.
void AddBand(Object& screen, std::string name, float from, float to) {
  const Rect place = Rect::FromEdges(kScreen.left() - 8, from, kScreen.right() + 8, to);
  AddSlab(screen, std::move(name), place, Framed(kPlum, 0, 4)).object().Add<Blocker>();
}

void AddHead(ClickerGame& clicker) {
  Object& screen = clicker.object();
  AddBand(screen, "Head", kSiteBand.top() - 2, kScreen.top() + 8);
  clicker.txt_title = AddText(screen, "Title", {-98, 479, 380, 42}, Light(30, Align::Left));
  AddAmount(screen, "Mana", {162, 479, 124, 38}, "icons/mana").object().Add<ManaBalance>();
  Clicky(AddCloseButton(screen, OPERATION(clicker, OnClickCloseButton), {263, 477}));

  clicker.img_gage = AddGauge(screen, "Gauge", {-50, 412, 460, 56}, kAmber);
  AddSprite(screen, "Brick", {-248, 413, 52, 52}, "remodel/brick");
  clicker.txt_count = AddText(screen, "Count", {-34, 423, 400, 32}, Outlined(25));
  clicker.txt_goal = AddText(screen, "Goal", {-34, 399, 400, 24}, Outlined(17));
  Button& finish = AddTintedButton(screen, OPERATION(clicker, CheckComplete), {240, 412, 104, 58});
  finish.label =
      AddText(finish.object(), "Label", {0, 2, 90, 40}, Outlined(23), Tr("RemodelingFinish"));
  clicker.btn_complete = finish;
}

// A small green label that hangs from the foot of `parent`.
Object& AddTag(Object& parent, std::string name, std::string_view term) {
  Object& tag = AddHidden(parent, std::move(name), {0, -parent.size.y / 2 - 2, 84, 24});
  tag.Add<Image>(Framed(kGreen, 12, 2.5f));
  AddText(tag, "Label", {0, 0, 76, 22}, Outlined(15), Tr(term));
  return tag;
}

void AddSign(ClickerGame& clicker) {
  Object& sign =
      AddSlab(clicker.object(), "Sign", {-146, 316, 292, 92}, Framed(kCream, 18)).object();
  clicker.txt_remodeling_effect = AddText(sign, "Effect", {44, 27, 188, 26}, Dark(20, Align::Left));
  TextStyle yields = Soft(19, Align::Left);
  yields.vertical = VerticalAlign::Top;
  clicker.txt_perSec = AddText(sign, "Yield", {44, -22, 188, 70}, yields);

  Object& foreman = AddHidden(sign, "Foreman", {-98, 6, 66, 66});
  foreman.Add<Image>(Framed(kSky, 12));
  AddBust(foreman, "remodel/foreman", "smug");
  clicker.obj_manager = foreman;
  clicker.obj_managerApply = AddTag(foreman, "Applied", "RemodelingAutoTap");
}

void AddBoostIcon(Object& screen, ClickerGame::BoostIcon& icon, Operation open, float x,
                  Sprite sprite) {
  Button& button =
      Clicky(AddIconButton(screen, std::move(open), {x, 322, 82, 80}, std::move(sprite), kWhite));
  Object& face = button.object();
  icon.img_skill = *button.image;
  icon.txt_skillTime = AddText(face, "Time", {0, -14, 78, 30}, Outlined(23));
  icon.obj_alwaysOn = AddTag(face, "AlwaysOn", "RemodelingAlwaysOn");
  icon.obj_notice = AddNoticeMark(face, {34, 34});
}

struct Card {
  Image& ground;
  Text& caption;
  Object& thumbnail;
};

// The cards are counted in reading order.
Card AddCard(Object& screen, std::string name, int index) {
  const Rect place{index % 2 == 0 ? -148.0f : 148.0f, index < 2 ? -311.0f : -442.0f, kCardSize.x,
                   kCardSize.y};
  Image& ground = AddSlab(screen, std::move(name), place, Framed(kWhite, 18));
  Object& card = ground.object();
  return {ground, AddText(card, "Caption", {44, 30, 188, 54}, Dark(20, Align::Left)),
          AddSlab(card, "Thumbnail", {-97, 0, 78, 106}, Framed(kSky, 12)).object()};
}

// Returns the price.
Text& AddUpgradeButton(const Card& card, Sprite icon, Operation press, Operation release) {
  AddSprite(card.thumbnail, "Icon", {0, 0, 68, 68}, std::move(icon));
  Button& button = Clicky(AddButton(card.ground.object(), {press.name, {}}, kCardButton, kGreen));
  button.pressed.Add(button, std::move(press.run));
  button.released.Add(button, std::move(release.run));
  FollowTint(button, card.ground);
  AddSprite(button.object(), "Brick", {-70, 2, 34, 34}, "remodel/brick");
  return AddText(button.object(), "Price", {17, 2, 138, 32}, Outlined(24));
}

void AddUpgrades(ClickerGame& clicker) {
  const Card tap = AddCard(clicker.object(), "TapUpgrade", 0);
  clicker.img_BpcUpgrade = tap.ground;
  clicker.txt_upgradeClickPerBrick = tap.caption;
  clicker.txt_upgradeClickPerBrickCost =
      AddUpgradeButton(tap, "remodel/upgrade_tap", OPERATION(clicker, BpcUpClick),
                       OPERATION(clicker, BpcUpButtonUp));

  const Card crew = AddCard(clicker.object(), "WorkerUpgrade", 1);
  clicker.img_BpsUpgrade = crew.ground;
  clicker.txt_upgradeBrickPerSec = crew.caption;
  clicker.txt_upgradeBrickPerSecCost =
      AddUpgradeButton(crew, "remodel/upgrade_crew", OPERATION(clicker, BpsUpClick),
                       OPERATION(clicker, BpsUpButtonUp));
}

struct HireButton {
  Button& button;
  Object& mana;
  Text& price;
};

HireButton AddHireButton(const Card& card, Sprite builder, Operation hire) {
  AddPortrait(card.thumbnail, {-4, 0, 90, 100}, std::move(builder));
  Button& button = Clicky(AddTintedButton(card.ground.object(), std::move(hire), kCardButton));
  // The count of free hires is blue on pink, which needs a pale edge.
  TextStyle price = Dark(27);
  price.outline = 2;
  price.outline_color = kWhite;
  return {button, AddSprite(button.object(), "Mana", {-28, 2, 34, 34}, "icons/mana").object(),
          AddText(button.object(), "Price", {6, 3, 150, 46}, price)};
}

void AddHiring(ClickerGame& clicker) {
  const Card first = AddCard(clicker.object(), "Apprentices", 2);
  clicker.img_purchaseWorker1 = first.ground;
  clicker.txt_worker1 = first.caption;
  const HireButton apprentice =
      AddHireButton(first, "remodel/apprentice1", OPERATION(clicker, OnClickAddWorker1));
  clicker.btn_worker1 = apprentice.button;
  clicker.obj_worker1CostManaImg = apprentice.mana;
  clicker.txt_worker1Cost = apprentice.price;

  const Card second = AddCard(clicker.object(), "Masters", 3);
  clicker.img_purchaseWorker2 = second.ground;
  clicker.txt_worker2 = second.caption;
  const HireButton master =
      AddHireButton(second, "remodel/master1", OPERATION(clicker, OnClickAddWorker2));
  master.button.image->color = ClickerGame::kPaidHire;
  master.price.SetText(ToText(ClickerGame::kWorker2Mana));
}

}  // namespace

void BuildClickerScreen(ClickerGame& clicker) {
  Object& screen = clicker.object();
  auto& boosts = AddHidden(screen, "BoostPopup").Add<RemodelingSkillPopup>();
  clicker.skillPopup = boosts;
  boosts.clickerGame = clicker;

  BuildBuildingSite(clicker);
  AddHead(clicker);
  AddSign(clicker);
  AddBoostIcon(screen, clicker.brickSkill, OPERATION(boosts, OnClickBrickBoostSkill), 158,
               "remodel/boost_bricks");
  AddBoostIcon(screen, clicker.workerSkill, OPERATION(boosts, OnClickWorkerBoostSkill), 250,
               "remodel/boost_crew");
  AddBand(screen, "Foot", kScreen.bottom() - 8, kSiteBand.bottom() + 2);
  AddUpgrades(clicker);
  AddHiring(clicker);

  boosts.object().SetSiblingIndex(static_cast<int>(screen.children().size()) - 1);
  BuildBoostPopup(boosts);
  BuildCompletionPopup(clicker);
}

}  // namespace drovik
