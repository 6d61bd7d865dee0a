#include "core/game_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/goblin/lucky_msg.h"
#include "events/goblin/treasure_goblin.h"
#include "events/goblin/treasure_goblin_message.h"
#include "platform/engine/animator.h"
#include "platform/engine/resources.h"
#include "screens/events/events.h"
#include "screens/events/showcase.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kRunwayY = -196;  // his feet clear the skill bar

Animator& AddBody(TreasureGoblin& goblin) {
  Object& body = AddHidden(goblin.object(), "Body");
  // He is hit as the finger lands: by the time it lifts he has run on.
  Operation hit = OPERATION(goblin, OnClickGoblin);
  Button& button = AddHotspot(body, {hit.name}, {0, 0, 200, 176});
  button.pressed.Add(button, std::move(hit.run));
  Image& picture = AddSprite(button.object(), "Picture", {0, 0, 198, 171}, "events/goblin_run1");

  const auto run = [&picture](float t) {
    picture.SetSprite(t < 0.5f ? "events/goblin_run1" : "events/goblin_run2");
    picture.object().rotation = 2 + 2 * Wave(t);
    picture.object().scale = {1, 1};
  };
  const auto reel = [&picture](float t) {
    picture.SetSprite("events/goblin_hit");
    picture.object().rotation = -8 * (1 - t);
    picture.object().scale = Lerp({1.14f, 0.9f}, {1, 1}, t);
  };
  auto& animator = body.Add<Animator>();
  animator.AddState({.name = "Run", .seconds = 0.26f, .loop = true, .pose = run});
  animator.AddState({.name = "Hit", .seconds = 0.2f, .pose = reel});
  animator.AddBool("isHit", "Hit", "Run");
  return animator;
}

TreasureGoblinMessage& AddGoldBoard(Object& parent) {
  Object& board = AddToast(parent, "GoblinBoard", {0, 170, 430, 76}, kInk);
  board.Get<Image>()->slab->outline_color = kGold;
  AddFloating(board, {-168, 6, 72, 72}, "events/prize_coin");
  auto& message = board.Add<TreasureGoblinMessage>();
  message.getGoldText = AddText(board, "Gold", {36, 0, 324, 62}, Light(32));
  return message;
}

void BuildGetMsg(Object& window) {
  Object& burst = window.AddChild("Burst", {0, 90, 0, 0});
  burst.Add<SpringUp>();
  AddSunburst(burst, {}, 560, kCream);
  AddFloating(burst, {0, 10, 196, 224}, "events/can_shut");
  AddRibbon(burst, {0, -130}, 420, Tr("Goblin_Dropped"));
}

void AddTimeLeftGauge(Object& panel, const Rect& place) {
  Image& bar = AddGauge(panel, "TimeLeft", place, kGold);
  bar.object().Add<Animator>().AddState({.name = "Drain",
                                         .seconds = LuckyMsg::kSeconds,
                                         .pose = [&bar](float t) { bar.fill = 1 - t; }});
}

void BuildLuckyMsg(Object& window) {
  auto& lucky = window.Add<LuckyMsg>();
  const Popup popup = AddPopup(window, {530, 500}, Tr("Lucky_Title"));
  Clicky(popup.AddClose(OPERATION(lucky, OnClickClose)));

  Object& showcase = AddShowcase(popup.panel, {0, 104, 482, 200}, kPlum);
  for (const float step : {0.0f, 1.0f, 2.0f}) {
    AddFloating(showcase, {-180 + 90 * step, -26, 88, 100}, "events/can_shut", step / 3);
  }
  AddSprite(showcase, "Goblin", {138, 0, 198, 171}, "events/goblin_run2");
  AddText(popup.panel, "Offer", {0, -50, 470, 88}, Dark(25), Tr("Lucky_Offer"));
  AddTimeLeftGauge(popup.panel, {0, -116, 470, 18});

  lucky.manaBtn =
      Clicky(AddCaptionedButton(popup.panel, OPERATION(lucky, OnClickUseMana),
                                {-122, -186, 232, 76}, kTeal, "icons/mana", Tr("Lucky_Pay")));
  Clicky(AddCaptionedButton(popup.panel, OPERATION(lucky, OnClickViewAD), {122, -186, 232, 76},
                            kGreen, "icons/gift", Tr("Lucky_Free")));
}

}  // namespace

void BuildGoblin(Stage& stage) {
  auto& goblin = stage.visitors.AddChild("Goblin", {0, kRunwayY, 0, 0}).Add<TreasureGoblin>();
  goblin.animator = AddBody(goblin);
  goblin.boardMgr = AddGoldBoard(stage.visitors);
  Game().treasureGoblin = goblin;

  SceneResources().Register(PrefebList::Path(PrefebList::TgGetMsg), BuildGetMsg);
  SceneResources().Register(PrefebList::Path(PrefebList::TgLuckyMsg), BuildLuckyMsg);
}

}  // namespace drovik
