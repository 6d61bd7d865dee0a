/*
 * Routes the window's input to the current match, and changes the time scale together with the
 * match's own pause, so that the two stay in step.
 */
#include "dungeon/play_dungeons.h"

#include "core/game_manager.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/play_dungeon.h"
#include "platform/engine/services.h"
#include "tapping/click.h"

namespace drovik {

void PlayDungeons::DungeonPressBackButton() {
  // Both are tested because the count-down sets bPause while time still runs.
  if (Time().scale() == 0 || current().bPause) return;
  current()._player->bPlayingGame() ? DungeonPause() : current().PressBackButton();
}

void PlayDungeons::DungeonPause() {
  Time().SetScale(0);
  current().Pause();
  _pausePopup->Show();
}

void PlayDungeons::DungeonUnPause() {
  Time().SetScale(1);
  current().UnPause();
}

void PlayDungeons::OnClickBack() {
  current()._dungeonLobby->StampCooldownTime();
  // The pause left the scale at 0, which would keep the rest of the game stopped.
  Time().SetScale(1);
  current().OnClickGetOut();
  Game().click->bPlayingOthergame = false;
}

void PlayDungeons::OnClickPlay() {
  _pausePopup->Hide();
  DungeonUnPause();
}

void PlayDungeons::OnClickRestartAd() {
  current().RestartAd();
}

void PlayDungeons::OnClickRestartMana() {
  if (!Game().click->ManaMorethan0()) return;
  // Paid before the restart, because GameSetting redraws the wallet and should show the reduced
  // balance.
  Game().click->SubtractCash(1);
  current().RestartMana();
}

}  // namespace drovik
