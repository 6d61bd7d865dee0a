#include <algorithm>

#include "events/goose/golden_goose.h"
#include "events/goose/goose.h"
#include "events/goose/goose_egg.h"
#include "platform/engine/animator.h"
#include "platform/engine/collider.h"
#include "platform/engine/curve.h"
#include "screens/events/events.h"
#include "screens/kit/basics.h"
#include "screens/kit/buttons.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Rect kPicture{0, 0, plan::kGooseNest.width, plan::kGooseNest.height};
// From the nest. She lays above the skill bar, where the egg can be reached.
constexpr Vec2 kTurningPoint{-140, 26};
constexpr Vec2 kEggPlace{-82, 14};
constexpr float kZoneSide = 60;

Object& AddSeatedGoose(Object& parent) {
  Image& picture = AddSprite(parent, "Seated", kPicture, "events/goose_sit");
  const auto doze = [&picture](float t) {
    picture.SetSprite(t < 0.7f ? "events/goose_sit" : "events/goose_doze");
    picture.object().scale.y = 1 + 0.025f * Wave(2 * t);
  };
  AddLoop(picture.object(), 5, doze, Animator::Pace::SlowAmbient);
  return picture.object();
}

// Her box is a point, so that she stops exactly where an area begins.
Goose& AddWalkingGoose(Object& parent) {
  Object& walker = AddHidden(parent, "Walking");
  walker.Add<Collider>();
  Image& picture = AddSprite(walker, "Picture", kPicture, "events/goose_stand");
  const auto waddle = [&picture](float t) {
    picture.SetSprite(t < 0.5f ? "events/goose_walk1" : "events/goose_walk2");
    picture.object().scale = {1, 1};
  };
  const auto squat = [&picture](float t) {
    picture.SetSprite("events/goose_stand");
    picture.object().scale = {1 + 0.06f * Wave(t), 1 - 0.08f * Wave(t)};
  };
  auto& animator = walker.Add<Animator>();
  animator.AddState({.name = "Walk", .seconds = 0.44f, .loop = true, .pose = waddle});
  animator.AddState({.name = "Idle",
                     .seconds = 0.5f,
                     .loop = true,
                     .pace = Animator::Pace::Ambient,
                     .pose = squat});

  auto& goose = walker.Add<Goose>();
  goose.animator = animator;
  return goose;
}

void AddZone(Object& parent, const char* tag, float x) {
  Object& zone = parent.AddChild(tag, {x, 0, kZoneSide, 2 * kZoneSide});
  zone.tag = tag;
  zone.Add<Collider>();
}

Object& AddGlow(Object& parent, Sprite sprite) {
  Object& glow = AddHidden(parent, "Glow");
  glow.Add<Image>(std::move(sprite));
  return glow;
}

void AddEgg(Object& place, GoldenGoose& owner) {
  Object& white = AddGlow(place, "events/glow_white");
  Object& yellow = AddGlow(place, "events/glow_yellow");
  Object& egg = AddHidden(place, "Egg", GooseEgg::kRest);
  Image& picture = egg.Add<Image>("events/egg");
  AddHotspot(egg, OPERATION(owner, ClickTarget), {0, 0, 72, 72});
  Object& mark = AddNoticeMark(egg, {20, 20});

  auto& events = egg.Add<GooseEgg>();
  events.goldenGoose = owner;
  events.shineWhite = white;
  events.shineYellow = yellow;
  events.mSpeed = 90;

  const auto wobble = [&egg, &picture, &mark](float t) {
    picture.SetSprite("events/egg");
    mark.Show();
    egg.rotation = t < 0.4f ? 12 * Wave(5 * t) : 0;
  };
  const auto hatch = [&egg, &picture, &mark](float t) {
    const float risen = Eased(Ease::Spring, std::min(1.0f, 2.5f * t));
    picture.SetSprite(t < 0.55f ? "events/egg" : "icons/golden_mana");
    mark.Hide();
    egg.rotation = t < 0.55f ? 10 * Wave(7 * t) : 0;
    egg.position = Lerp(GooseEgg::kRest.middle(), {0, 130}, risen);
    egg.size = GooseEgg::kRest.size() * Lerp(1, 2, risen);
  };
  auto& animator = egg.Add<Animator>();
  animator.AddState({.name = "Idle",
                     .seconds = 1.5f,
                     .loop = true,
                     .pace = Animator::Pace::Ambient,
                     .pose = wobble});
  animator.AddState({.name = "GooseEgg",
                     .seconds = 1.4f,
                     .pose = hatch,
                     .cues = {{0.1f, [&events] { events.AnimEventOnShine(); }},
                              {0.95f, [&events] { events.AnimEventOffShine(); }},
                              {1, [&events] { events.AnimEventPlay(); }}}});
  owner.mana = egg;
  owner.eggAnimator = animator;
}

}  // namespace

void BuildGoose(Stage& stage) {
  Object& nest = stage.kerb.AddChild("Goose", plan::kGooseNest);
  auto& owner = nest.Add<GoldenGoose>();
  owner.sitGoose = AddSeatedGoose(nest);
  AddSprite(nest, "Nest", kPicture, "events/nest");
  owner.timerTxt = AddText(nest, "Countdown", {-16, 22, 64, 26}, Outlined(20));
  owner.timerTxt->Hide();

  const Vec2 egg = plan::kGooseNest.middle() + kEggPlace;
  AddEgg(stage.visitors.AddChild("EggPlace", {egg.x, egg.y, 0, 0}), owner);

  Goose& goose = AddWalkingGoose(nest);
  owner.goose = goose.object();
  goose.sitGoose = *owner.sitGoose;
  goose.mana = *owner.mana;
  goose.movePoint =
      nest.AddChild("MovePoint", {1.6f * kTurningPoint.x, 1.6f * kTurningPoint.y, 0, 0});
  AddZone(nest, Goose::kTurnTag, kTurningPoint.x - kZoneSide / 2);
  AddZone(nest, Goose::kNestTag, kZoneSide / 2);
}

}  // namespace drovik
