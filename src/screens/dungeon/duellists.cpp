#include "screens/dungeon/duellists.h"

#include "dungeon/dungeon_enemy.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/goldbars_active.h"
#include "dungeon/play_drovik_animation.h"
#include "platform/engine/collider.h"
#include "platform/engine/services.h"
#include "screens/dungeon/duel_effects.h"
#include "screens/dungeon/duel_standing.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"

namespace drovik::dungeon {
namespace {

using namespace kit;

constexpr Vec2 kDrovikFeet{-148, -260};
constexpr Vec2 kRivalFeet{148, -260};
constexpr float kFigureScale = 1.05f;
constexpr const char* kDrovik = "dungeon/drovik";

void AddSide(DuelStanding::Side& side, Object& screen, const Figure& figure, float pile_x) {
  side.body = figure.body;
  side.face = figure.face;
  Object& pile = screen.AddChild("Pile", {pile_x, -388, 0, 0});
  AddSprite(pile, "Bars", {0, 54, 234, 121}, "dungeon/pile");
  side.pile = pile;
}

// A hop with a squash, at a progress from 0 to 1.
void Hop(const Figure& figure, float t, float height) {
  figure.pose.position.y = height * Wave(t / 2);
  figure.pose.scale = {1 - 0.03f * Wave(t), 1 + 0.05f * Wave(t)};
}

Animator& AddDrovikMoves(const Figure& figure) {
  auto& animator = figure.object.Add<Animator>();
  const auto idle = [figure](float t) {
    figure.body.SetSprite(kDrovik);
    figure.pose.position.y = 0;
    Breathe(figure, t);
  };
  const auto grab = [figure, second = Sprite(kDrovik) + "_b"](float t) {
    figure.body.SetSprite(t < 0.6f ? second : kDrovik);
    Hop(figure, t, 10);
  };
  animator.AddState({.name = "Idle", .seconds = 1.2f, .loop = true, .pose = idle});
  animator.AddState({.name = "Grab", .seconds = 0.16f, .pose = grab, .next = "Idle"});
  animator.AddTrigger("Drov", "Grab");
  animator.SetEnabled(false);
  return animator;
}

void AddSkillButton(Object& row, Dungeon_Player::Skill& skill, Operation use, float x, Color color,
                    Sprite icon, std::string_view name) {
  const Rect place{x, 0, 196, 88};
  Object& button = AddButton(row, std::move(use), place, color).object();
  const Rect icon_place{-58, 2, 62, 62};
  AddSprite(button, "Icon", icon_place, std::move(icon));
  AddText(button, "Name", {34, 2, 112, 68}, Outlined(24), Tr(name));

  const auto add_cover = [&](std::string cover_name) -> Object& {
    Object& cover = AddHidden(button, std::move(cover_name), button.box());
    cover.Add<Image>(Framed(kSlate));
    cover.Add<Blocker>();
    return cover;
  };
  skill.obj_cooldown = add_cover("Cooldown");
  AddSprite(*skill.obj_cooldown, "Icon", icon_place.Inset(6), "icons/clock");
  skill.txt_cooldownTime = AddText(*skill.obj_cooldown, "Seconds", {30, 0, 100, 64}, Outlined(46));
  skill.obj_lock = add_cover("Lock");
  AddSprite(*skill.obj_lock, "Icon", {0, 0, 60, 60}, "icons/lock");
}

}  // namespace

Dungeon_Player& AddDrovik(Object& screen, DuelStanding& standing, const Sounds& sounds) {
  Object& burst = AddHidden(screen, "GoldRush", {kDrovikFeet.x, kDrovikFeet.y, 0, 0});
  const Figure figure = AddFigure(screen, "Drovik", kDrovikFeet, kFigureScale, kDrovik);
  auto& player = figure.object.Add<Dungeon_Player>();
  player.picture = figure.body;
  player.sprite_normalDrovik = kDrovik;
  player.sprite_results = {"dungeon/drovik_win", "dungeon/drovik_lose"};
  player.anim_drovik = AddDrovikMoves(figure);
  player.as_normalClick = sounds.AddEffect(figure.object, "DuelTap");
  player.as_criticalClick = sounds.AddEffect(figure.object, "DuelCritical");
  standing.player = player;
  AddSide(standing.mine, screen, figure, -170);

  Object& can = figure.object.AddChild("Can", {100, 150, 40, 40});
  can.tag = "Can";
  can.Add<Collider>();
  can.Add<PlayDrovikAnimation>()._drovikAnim = *player.anim_drovik;
  player._goldbarsActive = FillGoldRush(burst, can.position * kFigureScale, sounds);
  player.skill1.effect = burst;

  Object& skills = screen.AddChild("Skills", {0, -454, 0, 0});
  player.obj_skills = skills;
  AddSkillButton(skills, player.skill1, OPERATION(player, OnClickSkill1), -104, kAmber,
                 "dungeon/icon_burst", "P154");
  AddSkillButton(skills, player.skill2, OPERATION(player, OnClickSkill2), 104, kBlue,
                 "dungeon/icon_freeze", "P157");
  return player;
}

Dungeon_Enemy& AddRival(Object& screen, int floor, DuelStanding& standing, const Sounds& sounds) {
  Animator& flames = AddFlames(screen, kRivalFeet);
  const Figure figure = AddFigure(screen, "Rival", kRivalFeet, kFigureScale, RivalSprite(floor));
  figure.object.scale.x *= -1;  // its prop towards Drovik
  auto& enemy = figure.object.Add<Dungeon_Enemy>();
  enemy.picture = figure.body;
  enemy.sprite_normal = RivalSprite(floor);
  enemy.sprite_Lose = RivalSprite(floor, "_lose");
  enemy.coinGeneratePos = figure.object.AddChild("Hand", {80, 170, 0, 0});

  // Each rival works to a beat of its own.
  const float beat = 0.44f + 0.06f * static_cast<float>(floor % 4);
  enemy.anim_enemy =
      AddLoop(figure.object, beat,
              [figure, first = RivalSprite(floor), second = RivalSprite(floor, "_b")](float t) {
                figure.body.SetSprite(t < 0.5f ? first : second);
                Hop(figure, t, 8);
              });
  enemy.anim_sub =
      AddLoop(figure.pose, 4 * beat, [figure](float t) { figure.pose.rotation = 3 * Wave(t); });
  enemy.anim_boost = flames;
  enemy.anim_iceSkill = AddIce(screen, kRivalFeet, sounds);
  enemy._as = sounds.AddEffect(figure.object, "DuelEnemy");
  enemy._as->loop = true;
  standing.enemy = enemy;
  AddSide(standing.theirs, screen, figure, 170);
  return enemy;
}

}  // namespace drovik::dungeon
