#include "screens/dungeon/lobby_screen.h"

#include "core/game_manager.h"
#include "dungeon/dungeon_gpc_popup.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/dungeon_upgrade.h"
#include "dungeon/play_dungeon.h"
#include "dungeon/play_dungeons.h"
#include "platform/engine/services.h"
#include "screens/dungeon/dungeon_kit.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "services/leader_board.h"

namespace drovik::dungeon {
namespace {

using namespace kit;

constexpr Rect kGroundFloor{0, -323, 400, 62};
constexpr Rect kAllFloors{0, -44, 404, 624};
// Within a floor: the room in which its rival waits, and the sign at the end of it.
constexpr Rect kRoom{29, 1, 282, 46};
constexpr Rect kSign{144, 1, 38, 38};

Object& AddFloorCover(Object& floor, std::string name, Color shade, Sprite sign) {
  Object& cover = floor.AddChild(std::move(name), floor.box());
  cover.Add<Blocker>();
  AddSlab(cover, "Shade", kRoom, Framed(shade, 12));
  AddSprite(cover, "Sign", kSign, std::move(sign));
  return cover;
}

Dungeon_Level& AddFloor(Object& tower, int index, const Sounds& sounds) {
  Rect place = kGroundFloor;
  place.y += place.height * static_cast<float>(index);
  Object& floor = tower.AddChild(Key("Floor", index + 1), place);
  auto& level = floor.Add<Dungeon_Level>(index);

  Object& button =
      sounds.Clicky(AddHotspot(floor, OPERATION(level, OnClickPlayGame), floor.box())).object();
  AddSprite(button, "Wall", {0, 0, 404, 66}, "dungeon/floor");
  Object& play = AddSlab(button, "Play", kSign, Framed(kGreen, 19)).object();
  AddSprite(play, "Icon", {2, 0, 24, 24}, "dungeon/icon_play");
  AddLoop(play, 0.9f, [&play](float t) { play.scale = Vec2{1, 1} * (1 + 0.1f * Wave(t)); });

  level.Level_Lock = AddFloorCover(floor, "Lock", kSlate, "icons/lock");
  level.Level_Clear = AddFloorCover(floor, "Clear", kTeal, "icons/check");
  level.txt_topbar_level = AddText(floor, "Number", {-145, 2, 62, 40}, Dark(25));
  AddSprite(floor, "Rival", {-80, 4, 54, 60}, RivalSprite(index, "_head"));
  AddText(floor, "Name", {36, 1, 168, 42}, Outlined(22), Tr(Dungeon_Lobby::EnemyTerm(index)));
  return level;
}

void AddBars(Dungeon_Lobby& lobby, const Sounds& sounds) {
  Object& window = lobby.object();
  AddSlab(window, "Header", {0, 452, 620, 136}, Framed(kPlum, 0, 4));
  lobby.txt_Title = AddText(window, "Title", {-32, 473, 508, 52}, Outlined(36, Align::Left));
  sounds.Clicky(AddCloseButton(window, OPERATION(lobby, OnClickLobbyClose), {259, 474}));
  AddWallet(window, 416, lobby.wallet);

  lobby.txt_bonusGoldPerSec = AddText(window, "Bonus", {0, -399, 576, 34}, Light(23));
  Object& chart = sounds
                      .Clicky(AddButton(window, OPERATION(lobby, OnClickGPCPopup, true),
                                        {-108, -461, 360, 76}, kCream))
                      .object();
  AddSprite(chart, "Icon", {-144, 2, 46, 46}, "icons/chart");
  lobby.txt_goldbarPerClick = AddText(chart, "PerTap", {28, 2, 280, 60}, Dark(23));
  sounds.Clicky(AddTextButton(window, OPERATION(lobby, OnClickUpgrade, true), {186, -461, 204, 76},
                              kGreen, Tr("Dungeon_Upgrades")));
}

void AddRankingButton(Object& window, Operation operation, float x, Sprite subject,
                      const Sounds& sounds) {
  Button& button = AddIconButton(window, std::move(operation), {x, 334, 72, 72}, "icons/ranking");
  AddSprite(sounds.Clicky(button).object(), "Subject", {22, -20, 38, 38}, std::move(subject));
}

void AddCooldown(Dungeon_Lobby& lobby, const Sounds& sounds) {
  Object& cover = AddHidden(lobby.object(), "Cooldown", kAllFloors);
  cover.Add<Image>(Flat(kInk.WithAlpha(0.55f), 6));
  cover.Add<Blocker>();
  lobby.obj_cooldownTime = cover;

  Object& panel = AddPanel(cover, "Panel", {0, 0, 350, 430});
  AddRibbon(panel, {0, 215}, 290, Tr("Dungeon_Resting"));
  AddIdle(AddFigure(panel, "Drovik", {-88, 12}, 0.6f, "figures/drovik1", "sleepy"), 5, false);
  AddSprite(panel, "Clock", {78, 132, 56, 56}, "icons/clock");
  lobby.txt_timer = AddText(panel, "Timer", {78, 66, 160, 64}, Dark(54));
  AddText(panel, "Hint", {0, -20, 320, 46}, Soft(19), Tr("Dungeon_RestHint"));
  sounds.Clicky(AddTextButton(panel, OPERATION(lobby, OnClickResetCooldownTimeAd),
                              {0, -82, 300, 66}, kGreen, Tr("Dungeon_SkipFree")));
  lobby.btn_resetCooldownTimeMana =
      sounds.Clicky(AddManaButton(panel, OPERATION(lobby, OnClickResetCooldownTimeMana),
                                  {0, -160, 300, 66}, Tr("Dungeon_Skip")));
}

void AddStageClear(Dungeon_Lobby& lobby, const Sounds& sounds) {
  Object& window = AddHidden(lobby.object(), "StageClear");
  lobby.obj_stageClear = window;
  sounds.AddFanfare(window, "StageClear");
  Object& panel = AddPopup(window, {500, 600}, Tr("Dungeon_StageClear")).panel;
  Object& picture = AddSlab(panel, "Picture", {0, 82, 456, 350}, Framed(kAmber, 18)).object();
  AddSunburst(picture, {}, 340, kCream);
  AddSprite(picture, "Cup", {0, 24, 250, 242}, "dungeon/cup").object().Add<Bob>(6.0f, 2.0f);
  AddSprite(picture, "Drovik", {-146, -78, 168, 186}, "dungeon/drovik_win");
  AddSprite(picture, "Baron", {146, -78, 168, 186}, RivalSprite(tower::kFloors - 1, "_lose"));
  AddText(panel, "Story", {0, -146, 450, 90}, Dark(23), Tr("Dungeon_StageClearStory"));
  sounds.Clicky(AddTextButton(panel, OPERATION(lobby, StageClearOnOff, false), {0, -240, 280, 70},
                              kGreen, Tr("Dungeon_Onwards")));
}

}  // namespace

void BuildLobby(Dungeon_Lobby& lobby, PlayDungeons& matches, const Sounds& sounds) {
  Object& window = lobby.object();
  window.Add<Image>("dungeon/lobby");
  window.Add<Blocker>();
  lobby._dungeonAM_effect = sounds.effects;
  lobby._dungeonAM_bg = sounds.music;
  lobby.music = sounds.AddMusic(window, "DungeonLobby");

  for (int index = 0; index < tower::kFloors; ++index) {
    Dungeon_Level& level = AddFloor(window, index, sounds);
    level._playDungeon = *matches._playDungeons[index];
    lobby._DungeonLevels[index] = level;
  }
  AddBars(lobby, sounds);
  LeaderBoard& boards = *Game().leaderBoard;
  AddRankingButton(window, OPERATION(boards, ShowGPCRanking), -252, "dungeon/bar", sounds);
  AddRankingButton(window, OPERATION(boards, ShowTowerLevelRanking), 252, "icons/menu_dungeon",
                   sounds);
  AddCooldown(lobby, sounds);
  lobby.popup_GPC = AddChart(lobby, sounds).object();
  lobby._dungeonUpgrade = AddUpgradeScreen(lobby, sounds);
  AddStageClear(lobby, sounds);
}

}  // namespace drovik::dungeon
