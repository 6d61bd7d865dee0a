/*
 * Sets up the tap area and connects the effects around it to the signals of Click. A touch places
 * a spark, a tap makes the score hop and Drovik react, and a rise of the fever shows the banner
 * and the rays. Each screen update decides anew whether the rays and the two hints are shown. The
 * fanfare reads the gauge and the factor's text from Click when the fever rises, so BuildHeader
 * has to have stored them by then.
 */
#include "screens/tapping/play_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "platform/engine/animator.h"
#include "platform/engine/curve.h"
#include "platform/engine/pointer_target.h"
#include "platform/engine/services.h"
#include "screens/kit/basics.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "screens/tapping/tap_reaction.h"
#include "tapping/click.h"
#include "tapping/fade_out.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Rect kScore{0, 112, 460, 64};
constexpr int kSparks = 8;
// Nine of the slowest ambient steps, so that each poke is posed at the same points.
constexpr float kPokeSeconds = 1.2f;
// A poke takes 0.4 of the loop, which is 0.48 of its 1.2 seconds; the hand rests for the other
// 0.72.
constexpr float kPokeShare = 0.4f;
constexpr float kPokeReach = 10;
constexpr float kPokeSquash = 0.06f;

// Plays `pose` each time the object is shown, and then hides it.
void PlayOnce(Object& object, float seconds, std::function<void(float)> pose) {
  object.Add<Animator>().AddState({.name = "Play",
                                   .seconds = seconds,
                                   .pose = std::move(pose),
                                   .cues = {{1, [&object] { object.Hide(); }}}});
}

// PlayOnce starts when its object is shown, so one that is still playing has to be hidden first to
// begin again.
void Replay(Object& object) {
  object.Hide();
  object.Show();
}

void AddScore(Stage& stage, Click& click) {
  Text& score = AddText(stage.effects, "TapScore", kScore,
                        {.size = 46, .outline = 4.5f, .outline_color = kWhite, .smallest = 0.35f});
  score.Hide();
  auto& fade = score.object().Add<FadeOut>();
  fade.txt_GpsScore = score;
  click.gpcScore = score;
  click.m_GPCScoreFadeOut = fade;

  // Rises by 26 from y = 112 to 138 and shrinks from 1.22 to full size in the first quarter, 0.125
  // seconds. It leaves alpha alone, as fading is the work of FadeOut.
  const auto hop = [&object = score.object()](float t) {
    object.position.y = kScore.y + 26 * Eased(Ease::Out, t);
    object.scale = Vec2{1, 1} * Lerp(1.22f, 1, std::min(t * 4, 1.0f));
  };
  Animator& animator = score.object().Add<Animator>();
  animator.AddState({.name = "Hop", .seconds = 0.5f, .pose = hop});
  click.tapped.Add(animator, [&animator] { animator.Play("Hop"); });
}

void AddSparks(Stage& stage, Click& click) {
  Object& sparks = stage.effects.AddChild("Sparks");
  for (int i = 0; i < kSparks; ++i) {
    Object& spark = AddHidden(sparks, "Spark", {0, 0, 100, 100});
    spark.Add<Image>("tapping/spark");
    // Turns each spark a little further, from 0 to 119 degrees, so that quick taps don't show the
    // same picture.
    spark.rotation = 17 * static_cast<float>(i);
    PlayOnce(spark, 0.3f, [&spark](float t) {
      spark.scale = Vec2{1, 1} * Lerp(0.4f, 1.1f, Eased(Ease::Out, t));
      spark.alpha = 1 - t * t;
    });
  }
  // The sparks are reused in a circle. A ninth touch takes the first spark again, cutting it short
  // if its 0.3 seconds aren't over.
  click.touched.Add(sparks, [&sparks](Vec2 at) {
    // The oldest is always first.
    Object& spark = *sparks.children().front();
    // Sends the spark to the back of the queue, which works as long as Sparks has exactly these
    // kSparks children. It is moved to the touch before Replay, so it never shows at its old
    // place.
    spark.SetSiblingIndex(kSparks - 1);
    spark.SetWorldPosition(at);
    Replay(spark);
  });
}

void AddFeverFanfare(Stage& stage, Click& click) {
  Object& glow = stage.wall.AddChild("FeverGlow", kStreetBand);
  glow.clips = true;
  Image& rays = AddSunburst(glow, {0, -40}, 900, kGold);
  rays.Hide();
  // Puts the rays out once the fever is back at 0; feverRose lights them without waiting for the
  // next update.
  click.screenUpdated.Add(rays, [&rays, &click] { rays.SetShown(click._feverType > 0); });

  Object& banner = AddHidden(stage.effects, "FeverBanner", {0, 250, 0, 0});
  banner.rotation = 5;
  Text& words = AddText(banner, "Words", {0, 0, 440, 90}, Outlined(64));
  // Springs to full size in the first fifth, 0.26 seconds, and fades in the last: at t = 0.9 its
  // alpha is 0.5.
  PlayOnce(banner, 1.3f, [&banner](float t) {
    banner.scale = Vec2{1, 1} * Eased(Ease::Spring, std::min(t * 5, 1.0f));
    banner.alpha = std::min((1 - t) * 5, 1.0f);
  });

  click.feverRose.Add(banner, [&](int fever_stage) {
    words.color = click.img_feverGage->color;
    words.SetText(Tr("Fever_Banner") + " " + click.txt_feverCoefficient->text());
    // A higher stage gives stronger rays: alpha is 0.58 at stage 1 and 0.71 at stage 2.
    rays.color =
        kGold.Mix(kWhite, 0.35f).WithAlpha(0.45f + 0.13f * static_cast<float>(fever_stage));
    rays.Show();
    Replay(banner);
    PlayEffect("Reward");
  });
}

// Pokes the way the hand points, and rests between pokes. A poke is quick even in the slowest
// steps of ambient motion, so the hand moves in the same frames as the breathing figure.
void AddPoke(Object& hand) {
  const float turn = hand.rotation * std::numbers::pi_v<float> / 180;
  const Vec2 rest = hand.position;
  // A hand that isn't turned points straight up. At 150 degrees the direction is about (-0.5,
  // -0.87), so the poke goes down and to the left.
  const Vec2 reach = Vec2{-std::sin(turn), std::cos(turn)} * kPokeReach;
  const auto poke = [&hand, rest, reach](float t) {
    // Half a wave: pressed is 0 at the start, 1 at t = 0.2 and 0 again at 0.4. Position is worked
    // out from the stored rest each time, so the hand can't drift.
    const float pressed = t < kPokeShare ? Wave(t / kPokeShare / 2) : 0;
    hand.position = rest + reach * pressed;
    hand.scale = Vec2{1, 1} * (1 - kPokeSquash * pressed);
  };
  AddLoop(hand, kPokeSeconds, poke, Animator::Pace::SlowAmbient);
}

// A speech bubble with a pointing hand.
Object& AddHint(Object& parent, std::string name, Vec2 at, const char* term, Vec2 hand_at,
                float hand_turn) {
  Object& hint = AddHidden(parent, std::move(name), {at.x, at.y, 0, 0});
  hint.Add<SpringUp>();
  Object& bubble = AddSlab(hint, "Bubble", {0, 0, 340, 56}, Framed(kCream, 28, 4)).object();
  AddText(bubble, "Words", {0, 0, 312, 44}, Dark(26), Tr(term));
  Object& hand = AddSprite(hint, "Hand", {hand_at.x, hand_at.y, 84, 84}, "icons/tap").object();
  // Has to come before AddPoke, which reads the rotation just once.
  hand.rotation = hand_turn;
  AddPoke(hand);
  return hint;
}

// Both are for someone who has never bought a level.
void AddHints(Stage& stage, Click& click) {
  Object& tap = AddHint(stage.hud, "TapHint", {0, -268}, "Hint_Tap", {128, 138}, 25);
  Object& level = AddHint(stage.hud, "LevelHint", {-52, -268}, "Hint_LevelUp", {-138, -74}, 150);
  // At most one hint is shown. If the next level costs 100, a beginner with 99 gold sees the tap
  // hint, and with 100 the level hint. A bought level or a past revival hides both.
  click.screenUpdated.Add(tap, [&] {
    const Save& save = GameSave();
    const bool beginner = save.ceocount == 0 && Game().d_Revival.ReviveCount == 0;
    const bool can_level = click.totalGold >= save.DrovikCost();
    tap.SetShown(beginner && !can_level);
    level.SetShown(beginner && can_level);
  });
}

}  // namespace

void BuildPlayField(Stage& stage, Click& click) {
  stage.play_field.tag = Click::kTapTag;
  click.myCollider = stage.play_field.Add<TapArea>();
  click.coinPoolPos = stage.effects.AddChild("CanMouth", {plan::kCanMouth.x, plan::kCanMouth.y});

  auto& reaction = stage.hero.Add<TapReaction>();
  click.tapped.Add(reaction, [&] { reaction.React(click._feverType); });
  AddScore(stage, click);
  AddSparks(stage, click);
  AddFeverFanfare(stage, click);
  AddHints(stage, click);
}

}  // namespace drovik
