/*
 * Builds a hidden match screen for each floor of the tower and ties them to the lobby and to one
 * shared result popup. AddMatch puts a screen together from back to front and hands its widgets to
 * PlayDungeon, the two duellists and their pools. Both duellists and the gauge work on one
 * DuelStanding. Play begins from the countdown: the "Start" trigger on anim_counting runs the
 * beats, and the last of them calls GameStart.
 */
#include "screens/dungeon/match_screen.h"

#include <algorithm>

#include "dungeon/dungeon_coin_pool.h"
#include "dungeon/dungeon_enemy.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_result_popup.h"
#include "dungeon/dungeon_text_pool.h"
#include "dungeon/play_dungeon.h"
#include "dungeon/play_dungeons.h"
#include "platform/engine/curve.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "screens/dungeon/duel_effects.h"
#include "screens/dungeon/duel_standing.h"
#include "screens/dungeon/duellists.h"
#include "screens/kit/motion.h"

namespace drovik::dungeon {
namespace {

using namespace kit;

// What the windows look out on changes as the player climbs.
const char* ViewFrom(int floor) {
  // Floors count from zero: 0 to 3 look out on roofs, 4 to 6 on clouds, and 7 upward on stars.
  return floor < 4   ? "dungeon/view_roofs"
         : floor < 7 ? "dungeon/view_clouds"
                     : "dungeon/view_stars";
}

// Carries the two parts of a plate that AddMatch needs to pass on: the total goes to the match,
// the icon to that side's coin pool. The references point into the screen's own objects.
struct ScorePlate {
  Text& total;
  Animator& icon;
};

// `side` is -1 on the left and 1 on the right.
ScorePlate AddScorePlate(Object& screen, float side, Color color, std::string name) {
  // Multiplying by the side mirrors the plate. On the left the total sits at -176 + 24 = -152 and
  // the icon at -176 - 83 = -259; on the right they are at 152 and 259, so the icons keep to the
  // outer edges.
  Object& plate = AddSlab(screen, side < 0 ? "MyScore" : "EnemyScore", {side * 176, 366, 228, 80},
                          Raised(color))
                      .object();
  TextStyle style = Outlined(32);
  style.smallest = 0.3f;  // totals have no upper limit
  Text& total = AddText(plate, "Total", {side * -24, -10, 160, 40}, style);
  AddText(plate, "Name", {side * -24, 20, 160, 26}, Outlined(19), std::move(name));
  return {total, AddGoldIcon(plate, {side * 83, 2})};
}

void AddClock(PlayDungeon& match, const Sounds& sounds) {
  Object& clock = match.object().AddChild("Clock", {0, 362, 0, 0});
  Object& watch = AddSprite(clock, "Watch", {0, 5, 104, 112}, "dungeon/clock").object();
  match.txt_timer = AddText(clock, "Seconds", {0, -2, 66, 56}, Dark(44));
  // Rotates the watch alone. The seconds are its sibling, not its child, so the digits stay
  // upright.
  match.anim_timer = AddLoop(clock, 1, [&watch](float t) { watch.rotation = 7 * Wave(t); });
  match.as_timer = sounds.AddEffect(clock, "DuelHurry");
  // A looping sound does not end by itself, so whatever plays it must also stop it.
  match.as_timer->loop = true;
  match.as_timer->SetVolume(0.5f);
}

void AddHeader(PlayDungeon& match) {
  Object& screen = match.object();
  // The band spans y 316 to 520 and must be added before the wallet, score plates and clock, which
  // lie on it.
  AddSlab(screen, "Header", {0, 418, 620, 204}, Framed(kPlum, 0, 4));
  AddWallet(screen, 484, match.wallet);
  match.txt_stage = AddText(screen, "Stage", {-176, 436, 220, 38}, Outlined(27, Align::Left));
  match.txt_goldbarPerClick =
      AddText(screen, "PerTap", {168, 436, 236, 44}, Light(19, Align::Right));
}

void AddTouchArea(PlayDungeon& match, PlayDungeons& matches, const Sounds& sounds) {
  Object& area = match.object().AddChild("DuelField", Rect::FromEdges(-300, -512, 300, 280));
  area.tag = "Click";
  area.Add<TapArea>();
  match.obj_touchArea = area;

  // Positions here count from the middle of the area, which is at y -116 on the screen, so the
  // hint at -226 appears at -342 and the pause button at -466.
  Object& hint = AddSprite(area, "Hint", {0, -226, 72, 72}, "icons/tap").object();
  hint.Add<Bob>(7.0f, 0.5f);
  sounds.Clicky(AddIconButton(area, OPERATION(matches, DungeonPressBackButton), {254, -350, 64, 64},
                              "dungeon/icon_pause", kPlum));
}

// Three, two, one, go: a beat each.
void AddCountDown(PlayDungeon& match, const Sounds& sounds) {
  constexpr int kBeats = 4;
  constexpr float kBeatSeconds = 0.75f;

  Object& holder = match.object().AddChild("CountDown", {0, 120, 0, 0});
  Object& badge = holder.AddChild("Badge");
  AddSprite(badge, "Burst", {0, 0, 330, 205}, "dungeon/crit");
  Text& beat = AddText(badge, "Beat", {0, 2, 220, 130}, Outlined(96));
  AudioSource& tick = sounds.AddEffect(holder, "DuelCount");
  AudioSource& bell = sounds.AddEffect(holder, "DuelStart");

  // Progress runs from 0 to 1 over the four beats, 3 seconds in total. At 0.6 it gives 2.4, so
  // index 2, t 0.4 and the text "1". Without the min, progress 1 would give a fifth beat. The
  // badge springs to full size in the first third of a beat and fades out in its last fifth.
  const auto pose = [&badge, &beat](float progress) {
    const int index = std::min(kBeats - 1, static_cast<int>(progress * kBeats));
    const float t = progress * kBeats - static_cast<float>(index);
    beat.SetText(index == kBeats - 1 ? Tr("Dungeon_Go") : ToText(kBeats - 1 - index));
    badge.scale = Vec2{1, 1} * Lerp(0.4f, 1, Eased(Ease::Spring, std::min(1.0f, 3 * t)));
    badge.alpha = std::min(1.0f, 5 * (1 - t));
  };
  const auto count = [&tick] { tick.Play(); };
  // Runs at the start of the last beat, 2.25 seconds in, so the match is already under way while
  // the final word is still showing.
  const auto start = [&bell, &match] {
    bell.Play();
    match.GameStart();
  };
  auto& animator = holder.Add<Animator>();
  animator.AddState({.name = "Count",
                     .seconds = kBeats * kBeatSeconds,
                     .pose = pose,
                     .cues = {{0, count}, {0.25f, count}, {0.5f, count}, {0.75f, start}}});
  animator.AddTrigger("Start", "Count");
  match.anim_counting = animator;
}

PlayDungeon& AddMatch(PlayDungeons& matches, int floor, const Sounds& sounds) {
  Object& screen = AddHidden(matches.object(), Key("Match", floor + 1));
  auto& match = screen.Add<PlayDungeon>();
  match._playDungens = matches;
  match.as_BG = sounds.AddMusic(screen, "DungeonDuel");
  AddSprite(screen, "View", {0, 100, 600, 320}, ViewFrom(floor));
  AddSprite(screen, "Arena", kScreen, "dungeon/arena");
  // Added before the duellists and the leave button, so that those lie above the tap field.
  AddTouchArea(match, matches, sounds);

  auto& standing = screen.Add<DuelStanding>();
  Dungeon_Enemy& enemy = AddRival(screen, floor, standing, sounds);
  Dungeon_Player& player = AddDrovik(screen, standing, sounds);
  match._enemy = enemy;
  match._player = player;
  player._playDungeon = match;
  // The ice that the player's second skill shows belongs to the enemy's figure, so the enemy has
  // to be built before this link is made.
  player.skill2.effect = enemy.anim_iceSkill->object();

  AddHeader(match);
  standing.AddGauge(screen, {0, 290, 540, 26});
  const ScorePlate mine = AddScorePlate(screen, -1, kTeal, Tr("Name_Drovik"));
  const ScorePlate theirs = AddScorePlate(screen, 1, kCoral, Tr(Dungeon_Lobby::EnemyTerm(floor)));
  match.txt_myTotalGoldbar = mine.total;
  match.txt_enemyTotalGoldbar = theirs.total;
  AddClock(match, sounds);

  // The pools take the plates' gold icons, so the score plates must exist by now. Each side's
  // coins go with its own plate.
  enemy._coinPool = AddCoinPool(screen, "EnemyCoins", theirs.icon);
  player._coinPool = AddCoinPool(screen, "MyCoins", mine.icon);
  player._textPool = AddTextPool(screen);
  AddCountDown(match, sounds);
  match.obj_getOutButton =
      sounds
          .Clicky(AddTextButton(screen, OPERATION(match, OnClickGetOut), {0, -450, 320, 76}, kAmber,
                                Tr("Dungeon_Leave")))
          .object();
  return match;
}

}  // namespace

void BuildMatches(PlayDungeons& matches, Dungeon_Lobby& lobby, const Sounds& sounds) {
  matches.object().Add<Blocker>();
  for (int floor = 0; floor < tower::kFloors; ++floor) {
    // The slot is the floor counted from zero, while the object's name counts from one: floor 0 is
    // built with number 1.
    matches._playDungeons[floor] = AddMatch(matches, floor, sounds);
  }
  // Comes after the matches so that it lies over them. That is why their links to it are filled in
  // by a second loop, which needs every slot to be set already.
  Dungeon_ResultPopup& result = AddResultPopup(matches, sounds);
  result._dungeonLobby = lobby;
  for (const auto& match : matches._playDungeons) {
    match->_dungeonLobby = lobby;
    match->_dungeonResultPopup = result;
  }
  AddPausePopup(matches, sounds);
}

}  // namespace drovik::dungeon
