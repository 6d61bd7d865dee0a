#include "screens/dungeon/duel_effects.h"

#include <algorithm>

#include "dungeon/dungeon_coin_pool.h"
#include "dungeon/dungeon_text_pool.h"
#include "dungeon/goldbars_active.h"
#include "platform/engine/collider.h"
#include "platform/engine/curve.h"
#include "platform/engine/services.h"
#include "screens/kit/motion.h"

namespace drovik::dungeon {
namespace {

using namespace kit;

constexpr int kShards = 6;

float Clamped(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

// A state that hides `object` when it has played.
Animator::State Vanishing(Object& object, std::string name, float seconds,
                          std::function<void(float)> pose) {
  return {.name = std::move(name),
          .seconds = seconds,
          .pose = std::move(pose),
          .cues = {{1, [&object] { object.Hide(); }}}};
}

void PopAndFade(Object& number, float seconds) {
  number.Add<Animator>().AddState(Vanishing(number, "Pop", seconds, [&number](float t) {
    number.scale = Vec2{1, 1} * Lerp(0.5f, 1, Eased(Ease::Spring, Clamped(4 * t)));
    number.alpha = Clamped(3 * (1 - t));
  }));
}

}  // namespace

Animator& AddGoldIcon(Object& parent, Vec2 at) {
  Object& target = parent.AddChild("GoldIcon", {at.x, at.y, 8, 8});
  target.tag = Dungeon_Coin::kIconTag;
  target.Add<Collider>();
  Object& icon = AddSprite(target, "Icon", {0, 0, 52, 34}, "dungeon/bar").object();
  auto& animator = target.Add<Animator>();
  animator.AddState({.name = "Rest", .pose = [&icon](float) { icon.scale = {1, 1}; }});
  animator.AddState({.name = "Jump", .seconds = 0.15f, .pose = [&icon](float t) {
                       icon.scale = Vec2{1, 1} * Lerp(1.3f, 1, t);
                     }});
  animator.AddTrigger("GetCoin", "Jump");
  return animator;
}

Dungeon_CoinPool& AddCoinPool(Object& parent, std::string name, Animator& icon) {
  auto& pool = parent.AddChild(std::move(name)).Add<Dungeon_CoinPool>();
  pool.m_ClickCoinPrefab = [](Object& coin) {
    coin.size = {50, 32};
    coin.Add<Image>("dungeon/bar");
    coin.Add<Collider>();
  };
  pool.m_DestPos = icon.object();
  pool.m_GoldIconAnimator = icon;
  pool.bRotate = true;
  return pool;
}

Dungeon_TextPool& AddTextPool(Object& parent) {
  auto& pool = parent.AddChild("Numbers").Add<Dungeon_TextPool>();
  pool._normalTextPrefab = [](Object& number) {
    AddText(number, "Amount", {0, 0, 320, 54}, Outlined(38));
    PopAndFade(number, 0.6f);
  };
  pool._criticalTextPrefab = [](Object& number) {
    AddSprite(number, "Burst", {0, 0, 250, 156}, "dungeon/crit");
    AddText(number, "Amount", {0, 0, 320, 72}, Outlined(52)).color = kGold;
    PopAndFade(number, 0.9f);
  };
  return pool;
}

GoldbarsActive& FillGoldRush(Object& effect, Vec2 can, const Sounds& sounds) {
  constexpr float kFall = 0.4f;      // of the effect's time, for one bar
  constexpr float kStagger = 0.05f;  // and between two bars

  sounds.AddFanfare(effect, "DuelBurst");
  Object& glow = effect.AddChild("Glow", {0, 160, 0, 0});
  AddSunburst(glow, {}, 560, kCream);
  Object& bars = effect.AddChild("Bars");
  for (int index = 0; index < GoldbarsActive::kMostBars; ++index) {
    AddSprite(bars, "Bar", {0, 0, 112, 72}, "dungeon/bar").object().Add<Collider>();
  }
  effect.Add<Animator>().AddState(Vanishing(effect, "Rain", 1.6f, [&glow, &bars, can](float t) {
    glow.alpha = Clamped(5 * std::min(t, 1 - t));
    for (float index = 0; const auto& bar : bars.children()) {
      const float fall = Clamped((t - index * kStagger) / kFall);
      const float across = Wave(0.37f * index++);
      bar->position = Lerp(Vec2{60 + 170 * across, 620}, can, Eased(Ease::In, fall));
      bar->rotation = (30 + 160 * across) * fall;
      bar->scale = Vec2{1, 1} * Lerp(1.2f, 0.5f, fall * fall);
      bar->alpha = fall > 0 && fall < 1 ? 1 : 0;
    }
  }));
  return bars.Add<GoldbarsActive>();
}

Animator& AddIce(Object& parent, Vec2 feet, const Sounds& sounds) {
  Object& ice = AddHidden(parent, "Ice", {feet.x, feet.y, 0, 0});
  sounds.AddFanfare(ice, "DuelFreeze");
  AudioSource& crack = sounds.AddEffect(parent, "DuelThaw");
  Object& block = ice.AddChild("Block");
  AddSprite(block, "Picture", {0, 152, 308, 352}, "dungeon/ice");
  Object& shards = ice.AddChild("Shards", {0, 150, 0, 0});
  for (int index = 0; index < kShards; ++index) {
    AddSprite(shards, "Shard", {0, 0, 64, 80}, "dungeon/shard");
  }

  const auto close = [&block, &shards](float t) {
    block.scale.y = Eased(Ease::Spring, t);
    block.alpha = 1;
    shards.alpha = 0;
  };
  Animator::State shatter = Vanishing(ice, "Shatter", 0.5f, [&block, &shards](float t) {
    block.alpha = 0;
    shards.alpha = Clamped(2 * (1 - t));
    for (float turn = 0; const auto& shard : shards.children()) {
      shard->position =
          Vec2{Wave(turn), Wave(turn + 0.25f)} * (60 + 150 * t) - Vec2{0, 110 * t * t};
      shard->rotation = 360 * (turn + t / 2);
      turn += 1.0f / kShards;
    }
  });
  shatter.cues.insert(shatter.cues.begin(), {0, [&crack] { crack.Play(); }});

  auto& animator = ice.Add<Animator>();
  animator.AddState({.name = "Close", .seconds = 0.2f, .pose = close});
  animator.AddState(std::move(shatter));
  animator.AddTrigger("Break", "Shatter");
  return animator;
}

Animator& AddFlames(Object& parent, Vec2 feet) {
  Object& hurry = AddHidden(parent, "HurryUp", {feet.x, feet.y, 0, 0});
  Object& fire = hurry.AddChild("Fire");
  AddSprite(fire, "Flames", {0, 178, 320, 364}, "dungeon/flames");
  Object& cry =
      AddText(hurry, "Cry", {0, 410, 280, 60}, Outlined(42), Tr("Dungeon_Hurry")).object();
  return AddLoop(hurry, 0.4f, [&fire, &cry](float t) {
    fire.scale = {t < 0.5f ? 1.0f : -1.0f, 1 + 0.05f * Wave(2 * t)};
    cry.rotation = 4 * Wave(t);
  });
}

}  // namespace drovik::dungeon
