#include "screens/remodel/clicker_popups.h"

#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "remodel/clicker_game.h"
#include "remodel/remodeling_skill_popup.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

using namespace kit;

Object& AddBoostPanel(Object& popup, std::string name, Sprite icon, Operation free,
                      Operation paid) {
  Object& panel = popup.AddChild(std::move(name));
  AddSunburst(panel, {0, 106}, 180, kGold);
  AddSprite(panel, "Icon", {0, 106, 128, 128}, std::move(icon)).object().Add<Bob>(4.0f, 1.8f);
  Clicky(AddTextButton(panel, std::move(free), {-112, -168, 204, 70}, kGreen,
                       Tr("RemodelingBoostFree")));
  Button& mana = Clicky(AddTextButton(panel, std::move(paid), {112, -168, 204, 70}, kAmber,
                                      ToText(RemodelingSkillPopup::kBoostMana)));
  mana.label->object().position.x = 18;
  AddSprite(mana.object(), "Mana", {-18, 2, 40, 40}, "icons/mana");
  return panel;
}

}  // namespace

void BuildBoostPopup(RemodelingSkillPopup& boosts) {
  const Popup popup = AddPopup(boosts.object(), {490, 456}, {});
  Clicky(popup.AddClose(OPERATION(boosts, OnClickCloseButton)));
  boosts.txt_title = popup.title;
  boosts.panels[RemodelingSkillPopup::kBrickPanel] = AddBoostPanel(
      popup.panel, "Bricks", "remodel/boost_bricks", OPERATION(boosts, OnClickBrickBoostWithAd),
      OPERATION(boosts, OnClickBrickBoostWithMana));
  boosts.panels[RemodelingSkillPopup::kWorkerPanel] = AddBoostPanel(
      popup.panel, "Crew", "remodel/boost_crew", OPERATION(boosts, OnClickWorkerBoostWithAd),
      OPERATION(boosts, OnClickWorkerBoostWithMana));
  boosts.txt_des = AddText(popup.panel, "Description", {0, -48, 440, 150}, Dark(23));
}

void BuildCompletionPopup(ClickerGame& clicker) {
  Object& window = AddHidden(clicker.object(), "CompletePopup");
  clicker.obj_completePopup = window;
  const Popup popup = AddPopup(window, {520, 680}, Tr("RemodelingDone"));
  Object& panel = popup.panel;
  clicker.txt_completeTitle = AddText(panel, "Building", {0, 278, 460, 40}, Dark(30));

  Object& view = AddSlab(panel, "View", {0, 76, 460, 350}, Framed(kSky, 18)).object();
  Object& inside = view.AddChild("Inside", view.box().Inset(3));
  inside.clips = true;
  AddSunburst(inside, {0, -40}, 560, kCream);
  AddSlab(inside, "Lawn", {0, -152, 454, 40}, Flat(kGreen, 15));
  clicker.img_completeHouse = AddSprite(inside, "House", {0, 9, 212, 318}, {});
  AddIdle(AddFigure(inside, "Drovik", {-162, -160}, 0.5f, "remodel/drovik", "laugh"), 1.8f);
  AddIdle(AddFigure(inside, "Foreman", {160, -160}, 0.5f, "remodel/foreman", "happy"), 2.2f);

  clicker.txt_completeBonusDes = AddText(panel, "Bonus", {0, -168, 470, 112}, Dark(25));
  Clicky(AddTextButton(panel, OPERATION(clicker, OnClickCompleteConfirmButton), {0, -278, 240, 72},
                       kGreen, Tr("Shell_Ok")));
}

}  // namespace drovik
