#include "core/game_manager.h"
#include "core/ui/back_key_override.h"
#include "events/flying_can/flying_ad.h"
#include "platform/engine/animator.h"
#include "platform/engine/services.h"
#include "screens/events/events.h"
#include "screens/events/showcase.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "services/ad_admob.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kFlightSeconds = 14;
constexpr float kFlightEndX = 380;
constexpr float kFlightY = 170;
constexpr float kFlapsPerSecond = 3;

Sprite Flapping(float seconds) {
  return Wave(seconds * kFlapsPerSecond) >= 0 ? "events/flying_can1" : "events/flying_can2";
}

void AddFlight(FlyingAd& can) {
  Object& body = AddHotspot(can.object(), OPERATION(can, OnClickButton), {0, 0, 150, 110}).object();
  Image& picture = AddSprite(body, "Picture", body.box(), Flapping(0));
  const auto fly = [&body, &picture](float t) {
    body.position = {Lerp(kFlightEndX, -kFlightEndX, t), kFlightY + 40 * Wave(3 * t)};
    body.rotation = 6 + 8 * Wave(3 * t - 0.25f);
    picture.SetSprite(Flapping(t * kFlightSeconds));
  };
  auto& animator = can.object().Add<Animator>();
  animator.AddState({.name = "Rest"});
  animator.AddState({.name = "Flight",
                     .seconds = kFlightSeconds,
                     .pose = fly,
                     .cues = {{1, [&can] { can.AnimatorStop(); }}}});
  animator.AddBool("Move", "Flight", "Rest");
  can._animator = animator;
  can._flyingCanBody = body;
}

// Returns the amount.
Text& AddChoice(Object& panel, float y, Operation operation, Color color, std::string_view what,
                std::string_view caption) {
  Object& row = AddSlab(panel, "Choice", {0, y, 490, 104}, Framed(kWhite, 18)).object();
  AddText(row, "What", {-78, 26, 300, 30}, Soft(22, Align::Left), Tr(what));
  AddTextButton(row, std::move(operation), {162, 0, 140, 76}, color, Tr(caption));
  return AddAmount(row, "Gold", {-76, -16, 310, 44}, "icons/coin");
}

void AddRewardPopup(Object& window, FlyingAd& can) {
  // There is no declining free gold: the back key takes the smaller amount.
  window.Add<BackKeyOverride>([&can] { can.OnClickGetButton(); });
  Object& panel = AddPopup(window, {540, 520}, Tr("FlyingCan_Title")).panel;
  Image& picture =
      AddFloating(AddShowcase(panel, {0, 112, 490, 204}, kSky), {0, 0, 252, 174}, Flapping(0));
  AddLoop(picture.object(), 1, [&picture](float t) { picture.SetSprite(Flapping(t)); });

  can.popup = window;
  can.txt_baseRewardAmount = AddChoice(panel, -58, OPERATION(can, OnClickGetButton), kBlue,
                                       "FlyingCan_Minute", "FlyingCan_Take");
  can.txt_adRewardAmount =
      AddChoice(panel, -178, OPERATION(*Game().ad_admob, OnClickAds, eADMOB_REWARD_TYPE::FlyingCan),
                kGreen, "FlyingCan_TenMinutes", "FlyingCan_Bonus");
}

}  // namespace

void BuildFlyingCan(Stage& stage) {
  auto& can = stage.visitors.AddChild("FlyingCan").Add<FlyingAd>();
  Game().flyingAd = can;
  AddFlight(can);
  AddRewardPopup(AddHidden(stage.windows, "FlyingCanReward"), can);
}

}  // namespace drovik
