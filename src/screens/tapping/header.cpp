/*
 * Builds the band at the top of the screen and connects its parts to Click, which receives the
 * texts, the gauge and the coin pool. AddGoldIcon makes the target, and AddCoinRing gives the pool
 * that target, its animator and BuildCoin as the recipe for a coin. Click's gpsScript and m_Fever
 * have to be set beforehand, because their fields are filled here.
 */
#include "screens/tapping/header.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/animator.h"
#include "platform/engine/collider.h"
#include "platform/engine/pointer_target.h"
#include "screens/kit/basics.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "tapping/click.h"
#include "tapping/click_coin.h"
#include "tapping/fever.h"
#include "tapping/gold_per_sec.h"
#include "tapping/wall_click_coin_pool.h"

namespace drovik {
namespace {

using namespace kit;

// The flight itself is straight; the picture leaps out of the can and curves back into it,
// spinning.
void BuildCoin(Object& coin) {
  constexpr float kGoldenAngle = 0.381966f;  // of a turn: no two coins in a row swing alike
  // The number of siblings sets the coin's phase: counts of 1, 2 and 3 give 0.38, 0.76 and 1.15
  // turns, so neighbours leave in clearly different directions.
  const float turn = static_cast<float>(coin.parent()->children().size()) * kGoldenAngle;
  // Sideways the swing reaches up to 110 either way, but upwards it stays between 50 and 140, so a
  // coin never dips below its straight path.
  const Vec2 swing = Vec2{110 * Wave(turn), 95 + 45 * Wave(turn + 0.25f)};
  coin.size = {8, 8};
  coin.Add<Collider>();
  coin.Add<ClickCoin>();
  Object& picture = AddSprite(coin, "Picture", {0, 0, 38, 38}, "icons/coin").object();
  // Moves the picture alone, so the collider keeps to the straight flight. The offset is zero at
  // both ends and largest at t = 0.25, where the root is 0.5: a quick leap and a slower return.
  // The coin is at full size from t = 0.1, and its changing width makes it seem to spin.
  const auto pose = [&picture, swing, turn](float t) {
    const float size = std::min(1.0f, 0.5f + t * 5);
    picture.position = swing * Wave(std::sqrt(t) / 2);
    picture.scale = {size * (0.78f + 0.22f * Wave(t * 3 + turn)), size};
  };
  coin.Add<Animator>().AddState(
      {.name = "Fly", .seconds = ClickCoin::kFlightSeconds, .pose = pose});
}

Animator& AddGoldIcon(Object& pill) {
  Object& icon = pill.AddChild("GoldIcon", {-171, 0, 24, 24});
  // The tag and the collider are on the icon and the gulp scales just the picture, so the target
  // keeps its size while it pulses.
  icon.tag = ClickCoin::kIconTag;
  icon.Add<Collider>();
  Object& picture = AddSprite(icon, "Picture", {0, 0, 46, 46}, "icons/coin").object();
  Animator& animator = icon.Add<Animator>();
  animator.AddState({.name = "Rest"});
  animator.AddState({.name = "Gulp", .seconds = 0.18f, .pose = [&picture](float t) {
                       picture.scale = Vec2{1, 1} * Lerp(1.3f, 1, t);
                     }});
  animator.AddTrigger("GetCoin", "Gulp");
  return animator;
}

void AddCoinRing(Stage& stage, Click& click, Animator& gold_icon) {
  auto& ring = stage.effects.AddChild("Coins").Add<WallClickCoinPool>();
  ring.m_ClickCoinPrefab = BuildCoin;
  ring.m_Click = click;
  ring.m_GoldIconAnimator = gold_icon;
  ring.m_DestPos = gold_icon.object();
  click.m_ClickCoinPool = ring;
}

void AddFeverGauge(Object& band, Click& click) {
  click.img_feverGage = AddGauge(band, "FeverGauge", {-37, -45, 500, 22}, kWhite);
  // The flame says what the gauge is for, until the factor covers it.
  AddSprite(band, "Flame", {254, -44, 32, 32}, "icons/flame");
  // Comes after the flame and at the same place, so it is drawn over it. The fever is given the
  // whole plate, so that plate and number go together.
  Object& factor = AddSlab(band, "FeverFactor", {254, -44, 70, 34}, Flat(kInk, 17)).object();
  click.txt_feverCoefficient = AddText(factor, "Factor", factor.box(), Light(26));
  click.m_Fever->obj_FeverCoefficientText = factor;
}

}  // namespace

void BuildHeader(Stage& stage, Click& click) {
  Object& band = AddSlab(stage.header, "Band", kHeaderBand, Flat(kPlum)).object();
  // Keeps taps on the band from reaching what lies behind it.
  band.Add<Blocker>();
  AddSlab(band, "Edge", {0, -67, 600, 4}, Flat(kInk));

  Object& pill = AddSlab(band, "Gold", {-86, 29, 402, 58}, Flat(kInk, 29)).object();
  click.goldDisplay = AddText(pill, "Amount", {24, 0, 322, 50}, Light(37, Align::Left));
  AddCoinRing(stage, click, AddGoldIcon(pill));
  click._mana = AddAmount(band, "Mana", {207, 41, 160, 34}, "icons/mana");
  click._goldenMana = AddAmount(band, "GoldenMana", {207, 1, 160, 34}, "icons/golden_mana");

  click.gpc = AddText(band, "PerTap", {-180, -17, 194, 28}, Light(20, Align::Left));
  click.gpsScript->gpsDisplay =
      AddText(band, "PerSecond", {22, -17, 196, 28}, Light(20, Align::Left));
  AddFeverGauge(band, click);
}

}  // namespace drovik
