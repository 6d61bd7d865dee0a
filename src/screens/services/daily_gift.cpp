#include "core/ui/menu_controller.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "screens/kit/motion.h"
#include "screens/services/service_parts.h"
#include "screens/services/services.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "services/daily_mana.h"
#include "services/daily_popup.h"

namespace drovik {
namespace {

using namespace kit;

// As large as the gift's popup, which it covers, close button and all.
constexpr Vec2 kPopupSize{460, 520};

void AddOdds(DailyPopup& popup) {
  popup.priolityPopup = AddHidden(popup.object(), "Odds");
  const Popup frame = AddPopup(*popup.priolityPopup, kPopupSize, Tr("Daily_Odds"));
  Clicky(frame.AddClose(OPERATION(popup, SetPriolity, false)));
  for (float y = 190; const DailyMana::Gift& gift : DailyMana::kGifts) {
    Object& row = AddSlab(frame.panel, "Gift", {0, y, 412, 52}, Framed(kWhite, 16)).object();
    AddSprite(row, "Icon", {-174, 0, 38, 38}, gift.golden ? "icons/golden_mana" : "icons/mana");
    AddText(row, "Amount", {-124, 0, 56, 36}, Dark(26, Align::Left), "+" + ToText(gift.amount));
    AddGauge(row, "Share", {10, 0, 190, 20}, gift.golden ? kGold : kBlue).fill =
        static_cast<float>(gift.percent) / 40;
    AddText(row, "Chance", {158, 0, 68, 36}, Soft(24, Align::Right),
            Percent(gift.percent / 100.0, 0));
    y -= 57;
  }
}

void AddOffer(Stage& stage, DailyMana& daily) {
  Object& window = AddHidden(stage.popups, "DailyGift");
  auto& popup = window.Add<DailyPopup>();
  daily.dailyPopup = popup;
  stage.managers.Get<MenuController>()->plainPopups.emplace_back(window);

  const Popup frame = AddPopup(window, kPopupSize, Tr("Daily_Title"));
  Clicky(frame.AddClose(OPERATION(daily, OnClickPopup, false)));
  Object& showcase = AddShowcase(frame.panel, {0, 112, 412, 210}, "icons/gift");
  AddSprite(showcase, "Mana", {-136, -14, 74, 74}, "icons/mana")
      .object()
      .Add<Bob>(8.0f, 2.2f, 0.3f);
  AddSprite(showcase, "GoldenMana", {136, -14, 74, 74}, "icons/golden_mana")
      .object()
      .Add<Bob>(8.0f, 2.2f, 0.7f);
  AddText(frame.panel, "Story", {0, -44, 412, 84}, Dark(23), Tr("Daily_Story"));
  popup.countTxt = AddText(frame.panel, "Left", {0, -116, 412, 36}, Soft(24));
  daily.rewardBtn = AddTextButton(frame.panel, OPERATION(daily, PlayReward), {-44, -194, 324, 76},
                                  kGreen, Tr("Daily_Open"));
  Clicky(AddIconButton(frame.panel, OPERATION(popup, SetPriolity, true), {168, -194, 76, 76},
                       "icons/info"));
  AddOdds(popup);
}

// Light, and with a thin outline, so that both the blue and the yellow words read.
void AddResult(Stage& stage, DailyMana& daily) {
  Object& result =
      AddSlab(stage.overlay, "DailyResult", {0, 0, 440, 124}, Framed(kCream, 28, 4)).object();
  result.Hide();
  result.Add<SpringUp>();
  AddSprite(result, "Gift", {-156, 0, 100, 100}, "events/present_open");
  TextStyle style = Outlined(38);
  style.outline = 2;
  daily.noticeTxt = AddText(result, "Text", {52, 0, 304, 96}, style);
  daily.msgPopup = result;
}

}  // namespace

void BuildDailyGift(Stage& stage) {
  auto& daily = stage.managers.AddChild("DailyMana").Add<DailyMana>();
  daily.button = Clicky(AddIconButton(stage.hud, OPERATION(daily, OnClickPopup, true),
                                      plan::kDailyGiftButton, "icons/gift"));
  Object& face = daily.button->object();
  daily.timerTxt = AddText(face, "GiftTime", {0, -16, 56, 26}, Outlined(19));
  daily.notice = AddNoticeMark(face, face.size / 2 - Vec2{5, 4});
  AddOffer(stage, daily);
  AddResult(stage, daily);
}

}  // namespace drovik
