/*
 * Runs a match in fixed steps. GameSetting resets both sides and the screen, the count-down leads
 * to GameStart, and two routines then run the clock and redraw the totals until GameOver settles
 * the result. The player and the enemy keep their own totals, which are read here for the display
 * and the outcome. The rates and the floor are stored by GameSetting, so that a restart can repeat
 * it unchanged.
 */
#include "dungeon/play_dungeon.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "dungeon/dungeon_enemy.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_result_popup.h"
#include "dungeon/play_dungeons.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"
#include "services/ad_admob.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kHurrySeconds = 10;
constexpr float kHurryClockScale = 1.3f;
constexpr float kHurryClockSpeed = 1.5f;
constexpr double kTotalsPeriod = 0.2;
constexpr int kManaPrize = 5;
constexpr int kGoldenManaPrize = 1;
constexpr int kLastReportedFloor = 1;

}  // namespace

void PlayDungeon::GameSetting(float myGPC, float enemyGPC, int level) {
  SetUI(false);
  Game().click->bPlayingOthergame = true;
  // A win left over from the last match would make OnClickGetOut announce a cleared stage when a
  // replay is abandoned.
  _dungeonResultPopup->bWin = false;
  _player->GameSetting();
  _enemy->GameSetting();
  _playDungens->SetCurrentDungeon(level);
  bPause = true;
  _level = level;
  mG = myGPC;
  eG = enemyGPC;

  wallet.Refresh();
  txt_goldbarPerClick->SetText(AmountLine("P111", myGPC));
  txt_timer->SetText(ToText(MAXPLAYTIME));
  ShowTotals();

  // GameOver disables this animator, so a replay has to enable it and trigger the count-down. If
  // it is still enabled, it is left to play by itself.
  if (!anim_counting->enabled()) {
    anim_counting->SetEnabled(true);
    anim_counting->SetTrigger("Start");
  }
  anim_timer->SetEnabled(false);
  anim_timer->speed = 1;
  anim_timer->object().scale = {1, 1};
}

void PlayDungeon::SetText(const std::string& stage, const std::string& floor) {
  txt_stage->SetText(Tr("P109") + " " + stage + " - " + floor + Tr("P121"));
}

void PlayDungeon::GameStart() {
  _player->GameStart(mG);
  _enemy->GameStart(eG);
  anim_timer->SetEnabled(true);
  bPause = false;
  as_BG->Play();
  // This overload is the routine that redraws the totals; the one with parameters names the stage
  // and floor.
  StartRoutine(SetText());
  StartRoutine(GamePlay());
}

Routine PlayDungeon::GamePlay() {
  // The clock is lowered after each wait: from 60 it first shows 59, hurries at 10 after 50 waits,
  // and shows 0 before the match ends. With a play time of 10 or less, the hurry never comes.
  for (int seconds = MAXPLAYTIME; seconds > 0;) {
    co_await Wait(1);
    txt_timer->SetText(ToText(--seconds));
    if (seconds == kHurrySeconds) HurryUp();
  }
  GameOver();
}

Routine PlayDungeon::SetText() {
  while (true) {
    ShowTotals();
    co_await Wait(kTotalsPeriod);
  }
}

void PlayDungeon::ShowTotals() {
  txt_myTotalGoldbar->SetText(Grouped(_player->totalGoldbar()));
  txt_enemyTotalGoldbar->SetText(Grouped(_enemy->totalGoldbar()));
}

void PlayDungeon::HurryUp() {
  as_timer->Play();
  anim_timer->object().scale = {kHurryClockScale, kHurryClockScale};
  anim_timer->speed = kHurryClockSpeed;
  _enemy->HurryUp();
}

void PlayDungeon::EnemyFreezing() {
  _enemy->Freezing(Game().d_Dungeon.GetSkill2Effect(0));
}

void PlayDungeon::GameOver() {
  SetUI(true);
  Game().click->bPlayingOthergame = false;
  anim_counting->SetEnabled(false);
  anim_timer->SetEnabled(false);

  const bool won = _player->totalGoldbar() > _enemy->totalGoldbar();
  _enemy->GameOver(!won);
  won ? Win() : Lose();

  // Written again because OpenResult credits the gold bars after Win has refreshed the wallet, and
  // Lose does not refresh it at all.
  wallet.txt_myGoldbar->SetText(Grouped(Game().d_Dungeon._myGoldbar));
  ShowTotals();
  as_timer->Stop();
  as_BG->Stop();
  // Ends the totals routine, whose loop has no end of its own.
  StopAllRoutines();
  _dungeonLobby->StampCooldownTime();
}

void PlayDungeon::Win() {
  // Comes before OpenResult, whose bonus line reads the dungeon data after the clear. The popup is
  // given _level, which still names the floor just played.
  Game().d_Dungeon.CurrentLevelClear();
  Game().click->AddCash(kManaPrize);
  Game().click->AddCashsuper(kGoldenManaPrize);
  wallet.Refresh();
  _player->GameOver(true);
  _dungeonResultPopup->OpenResult(true, _level, _player->totalGoldbar(), _enemy->totalGoldbar());
  // Only wins on the first two floors, index 0 and 1, are reported.
  if (_level <= kLastReportedFloor) FBAnalytics::SendEvent(Key("Dungeon_", _level));
}

void PlayDungeon::Lose() {
  _player->GameOver(false);
  _dungeonResultPopup->OpenResult(false, _level, _player->totalGoldbar(), _enemy->totalGoldbar());
}

void PlayDungeon::SetUI(bool on) {
  _dungeonResultPopup->SetShown(on);
  obj_getOutButton->SetShown(on);
  obj_touchArea->SetShown(!on);
}

// Halts the sounds and both sides but not the clock routine, which relies on the time scale of 0
// that DungeonPause sets.
void PlayDungeon::SetPaused(bool paused) {
  as_BG->SetPaused(paused);
  as_timer->SetPaused(paused);
  paused ? _player->Pause() : _player->UnPause();
  paused ? _enemy->Pause() : _enemy->UnPause();
  bPause = paused;
}

void PlayDungeon::OnClickGetOut() {
  _dungeonLobby->Show();
  _playDungens->Hide();
  Hide();
  // The last floor has index 9, and winning it completes the stage.
  if (_dungeonResultPopup->bWin && _level == tower::kFloors - 1) {
    _dungeonLobby->StageClearOnOff(true);
  }
}

void PlayDungeon::PressBackButton() {
  _dungeonResultPopup->IsShown() ? _dungeonResultPopup->OnClickClose() : OnClickGetOut();
}

void PlayDungeon::RestartAd() {
  Game().ad_admob->Request(eADMOB_REWARD_TYPE::Dungeon, *this, [this] { RestartGame(); });
}

}  // namespace drovik
