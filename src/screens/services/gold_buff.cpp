#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time/cool_time_mgr.h"
#include "core/ui/menu_controller.h"
#include "platform/engine/services.h"
#include "platform/widgets/slider.h"
#include "screens/kit/motion.h"
#include "screens/services/service_parts.h"
#include "screens/services/services.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "services/ad_admob.h"
#include "services/buff2x.h"
#include "services/buff2x_popup.h"

namespace drovik {
namespace {

using namespace kit;

void AddStamps(Object& panel, Buff2xPopup& popup) {
  const Rect tray{0, -20, 472, 96};
  popup._borderImageObject = AddSlab(panel, "Complete", tray.Inset(-7), Framed(kGold, 26)).object();
  Object& stamps = AddSlab(panel, "Stamps", tray, Framed(kPaper, 20)).object();
  for (int index = 0; Wire<Object> & mark : popup._checkMarkObjects) {
    const bool last = index == Save::kFullBuffCount - 1;
    const Rect place{-190 + 76 * static_cast<float>(index), 0, 68, 68};
    Object& spot = AddSlab(stamps, "Spot", place, Framed(last ? kGold : kWhite, 34)).object();
    AddText(spot, "Factor", spot.box().Inset(8), Soft(last ? 28 : 22), last ? "x2" : "x1.5");
    mark = AddSlab(spot, Key("Check", ++index), spot.box(), Framed(kCream, 34)).object();
    AddSprite(*mark, "Icon", spot.box().Inset(10), "icons/check");
    mark->Add<SpringUp>();
  }
}

void AddTimeLeft(Object& panel, Buff2xPopup& popup) {
  AddSprite(panel, "Clock", {-212, -110, 46, 46}, "icons/clock");
  Object& gauge = panel.AddChild("TimeLeft", {28, -110, 416, 40});
  popup._slider = gauge.Add<Slider>();
  popup._slider->interactable = false;
  popup._slider->bar = AddGauge(gauge, "Gauge", gauge.box(), kAmber);
  popup._applyTimeText = AddText(gauge, "Time", gauge.box(), Outlined(24));
}

void AddBuffPopup(Stage& stage, Buff2x& badge) {
  Object& window = AddHidden(stage.popups, "GoldBuff");
  auto& popup = window.Add<Buff2xPopup>();
  badge._buffPopup = popup;
  Game().ad_admob->_buffPopup = popup;
  stage.managers.Get<MenuController>()->plainPopups.emplace_back(window);

  const Popup frame = AddPopup(window, {520, 510}, Tr("GoldBuff_Title"));
  Clicky(frame.AddClose(OPERATION(popup, OnClickCloseBtn)));
  Object& showcase = AddShowcase(frame.panel, {-154, 130, 164, 164}, "icons/gold_buff");
  badge._buffTexts[0] = AddText(showcase, "Factor", {30, -54, 96, 44}, Outlined(36));
  AddText(frame.panel, "Story", {90, 130, 292, 164}, Dark(23), Tr("GoldBuff_Story"));
  AddStamps(frame.panel, popup);
  AddTimeLeft(frame.panel, popup);

  Button& top_up = AddTextButton(frame.panel, OPERATION(popup, OnClickWatchAdBtn),
                                 {0, -192, 330, 76}, kGreen, "");
  top_up.clicked.Add(badge, [&badge] {
    PlayEffect("Stamp");
    badge.UpdateBuff();
  });
  popup._adBtn = top_up;
}

}  // namespace

void BuildGoldBuff(Stage& stage) {
  auto& badge = stage.managers.AddChild("Buff2x").Add<Buff2x>();
  Object& face = Clicky(AddIconButton(stage.hud, OPERATION(badge, OnClickBuffBtn),
                                      plan::kGoldBuffBadge, "icons/gold_buff"))
                     .object();
  badge._buffTexts[1] = AddText(face, "Factor", {6, -14, 52, 26}, Outlined(20));
  badge._applySecondText = AddText(face, "BuffTime", {0, -40, 68, 22}, Outlined(17));
  badge._markObj = AddNoticeMark(face, face.size / 2 - Vec2{5, 4});
  AddBuffPopup(stage, badge);
  Game().cooltimeMgr->ticked.Add(badge, [&badge] { badge.UpdateBuff(); });
}

}  // namespace drovik
