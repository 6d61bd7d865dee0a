/*
 * Builds the helpers that tap for the player: the auto-tap switch, and the proxy earner with his
 * street figure, his button and his card. DosaController ties the earner's three parts together:
 * it owns the button's gauge and countdown, is given the figure's sprite, and is in turn given to
 * the card's Dosa_ProxyDrovik. That is why the button, which creates the controller, is built
 * first. The widgets are only wired here; hiring, upgrading and calling him are left to those
 * components.
 */
#include "screens/tapping/stand_ins.h"

#include <algorithm>
#include <cmath>

#include "core/ui/main_menu_entry.h"
#include "platform/engine/services.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "tapping/auto_controller.h"
#include "tapping/dosa_controller.h"
#include "tapping/dosa_proxy_drovik.h"
#include "tapping/dosa_sprite.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kHermitScale = 0.62f;
constexpr const char* kHermit = "figures/proxy";

// Coins rain into his can, one after another.
void AddCoinShower(Object& hermit) {
  constexpr int kCoins = 4;
  for (int i = 0; i < kCoins; ++i) {
    Object& coin = AddSprite(hermit, "Coin", {0, 0, 40, 40}, "icons/coin").object();
    // The leads are 0, 0.25, 0.5 and 0.75, so the coins run a quarter of a cycle apart and one
    // lands as another is halfway down. The lambda takes `coin` by reference, which refers to the
    // object itself and not to this loop's variable.
    const auto fall = [&coin, lead = static_cast<float>(i) / kCoins](float progress) {
      const float t = std::fmod(progress + lead, 1.0f);
      // All coins start at height 380, spread sideways by their lead, and meet at (100, 200). The
      // first goes from x = 100 - 88 = 12 to 100, the last from 177 to 100. Squaring t makes the
      // fall speed up.
      coin.position = {100 + (lead - 0.4f) * 220 * (1 - t), 380 - 180 * t * t};
      // Fades in over the first fifth of the fall, which hides the jump back to the top.
      coin.alpha = std::min(t * 5, 1.0f);
    };
    AddLoop(coin, 0.6f, fall);
  }
}

Dosa_Sprite& AddHermit(Stage& stage) {
  Object& spot = AddHidden(stage.kerb, "Hermit", {plan::kProxyFeet.x - 20, plan::kProxyFeet.y});
  spot.Add<SpringUp>();
  spot.Add<Bob>(7.0f, 1.6f);
  AddSunburst(spot, {0, 85}, 280, kGold);
  auto& sprite = spot.Add<Dosa_Sprite>();
  // Both poses use the same place and scale, so that swapping one for the other does not shift or
  // resize him. The coin shower hangs under the earning pose and is therefore seen only with it.
  sprite.DrovikNormal = AddFigure(spot, "Resting", {}, kHermitScale, kHermit, "sleepy").object;
  const Figure earning = AddFigure(spot, "Earning", {}, kHermitScale, kHermit, "laugh");
  AddIdle(earning, 0.7f);
  AddCoinShower(earning.object);
  sprite.DrovikRich = earning.object;
  return sprite;
}

DosaController& AddHermitButton(Stage& stage) {
  auto& controller = stage.hud.AddChild("ProxyEarner").Add<DosaController>();
  Button& button = Clicky(AddIconButton(controller.object(), OPERATION(controller, OnClickPlayDosa),
                                        plan::kProxyButton, "icons/menu_friends", kGold));
  Object& face = button.object();
  controller.skillBtn = button;
  controller.disableImg =
      AddSlab(face, "Cover", face.box(), Flat(kInk.WithAlpha(0.5f), 16)).object();
  Image& gauge = AddSlab(face, "Gauge", face.box().Inset(3), Flat(kGold.WithAlpha(0.7f), 13));
  gauge.fill_from = Image::FillFrom::Bottom;
  controller.coolTimeGaege = gauge;
  TextStyle digits = Outlined(26);
  digits.smallest = 0.4f;
  controller.coolTimeTxt = AddText(face, "Countdown", face.box().Inset(2), digits);
  return controller;
}

void AddUpgradeLines(Object& card, Dosa_ProxyDrovik& panel) {
  constexpr std::array kIcons{"icons/tap", "icons/flame", "icons/clock"};
  for (int i = 0; i < Dosa_ProxyDrovik::kLines; ++i) {
    const Rect place{178 * static_cast<float>(i - 1), -94, 170, 112};
    // BuyItem counts its lines from 1, while the panel's arrays and kIcons count from 0. The first
    // button passes 1 and is stored at index 0.
    Button& button = Clicky(AddButton(card, OPERATION(panel, BuyItem, i + 1), place, kWhite));
    Object& face = button.object();
    panel.UpgradeBtns[i] = button;
    panel.itemTxt[i] = AddText(face, "Level", {0, 27, 152, 36}, Dark(22));
    AddSprite(face, "Icon", {-54, -16, 42, 42}, kIcons[i]);
    panel.costTxt[i] = AddAmount(face, "Cost", {24, -16, 102, 36}, "icons/mana");
  }
  // Covers all three buttons at once: they reach from -263 to 263, and the lock, at the same
  // height, from -264 to 264.
  Object& lock = AddSlab(card, "Lock", {0, -94, 528, 116}, Framed(kSlate, 16)).object();
  AddSprite(lock, "Icon", {-212, 0, 64, 64}, "icons/lock");
  AddText(lock, "Blurb", {42, 0, 416, 96}, Light(21, Align::Left), Tr("Proxy_Blurb"));
  panel.obj_lock = lock;
}

void AddHermitCard(Object& parent, DosaController& controller) {
  // A quarter of the height above the middle is the centre of the panel's upper half: 200 in a
  // panel 800 tall. The parent must have its final size by now, because it is read only once.
  const Rect place{0, parent.size.y / 4, kRowWidth, 324};
  Object& card = AddSlab(parent, "ProxyCard", place, Framed(kWhite, 18)).object();
  auto& panel = card.Add<Dosa_ProxyDrovik>();
  panel.dosaController = controller;

  Object& frame = AddSlab(card, "Frame", {-194, 62, 140, 176}, Framed(kSky, 14)).object();
  AddIdle(AddPortrait(frame, {-4, 0, 156, 170}, kHermit, "smug"));
  AddText(card, "Name", {0, 128, 224, 40}, Dark(30, Align::Left), Tr("Name_Hermit"));
  panel.txt_des = AddText(card, "Description", {0, 44, 224, 116}, Dark(21, Align::Left));
  AddUpgradeLines(card, panel);

  // This group and the one called Hired stand on the same spot. The panel holds them as DisableBtn
  // and EnableBtn, to show one in place of the other.
  Object& hire = card.AddChild("Locked", {192, 62, 0, 0});
  Clicky(AddTextButton(hire, OPERATION(panel, UnlockProxyDrovik), {0, -24, 144, 76}, kGreen,
                       Tr("Proxy_Hire")));
  panel.costUnlockTxt = AddAmount(hire, "Price", {0, 44, 144, 40}, "icons/coin");
  panel.DisableBtn = hire;

  Object& hired = card.AddChild("Hired", {192, 62, 0, 0});
  panel.activeBtn = Clicky(AddTextButton(hired, OPERATION(panel, PlayDosa), {0, -24, 144, 76},
                                         kAmber, Tr("Proxy_Call")));
  panel.coolTimeTxt = AddText(hired, "Countdown", {0, 44, 144, 40}, Soft(26));
  panel.EnableBtn = hired;
}

}  // namespace

void BuildAutoTapSwitch(Stage& stage) {
  auto& controller = stage.hud.AddChild("AutoTap").Add<AutoController>();
  Button& button = Clicky(AddButton(controller.object(), OPERATION(controller, OnClickPurAuto),
                                    plan::kAutoTapButton, kGreen));
  controller.purImg = *button.image;
  // The text agrees with a switch that is off at the start. The controller keeps it, along with
  // the button's image, so that it can change both.
  controller.purCurrentText =
      AddText(button.object(), "State", {0, -9, 52, 28}, Outlined(22), "OFF");
  AddText(button.object(), "Caption", {0, 13, 52, 22}, Outlined(16), Tr("AutoTap"));
}

DosaController& BuildProxyEarner(Stage& stage) {
  DosaController& controller = AddHermitButton(stage);
  // The main menu later takes the figure from this field, so it has to be set before the menus are
  // wired.
  controller.dosaSprite = AddHermit(stage);
  AddHermitCard(PanelOf(stage, eMainMenu::m_CrazyMan), controller);
  return controller;
}

}  // namespace drovik
