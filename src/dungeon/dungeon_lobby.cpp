/*
 * Brings the screen up to date at every showing and runs the cool-down between matches. The tap
 * value, the stage and the floors are read first, because SetText prints what those steps have
 * stored. The cool-down rests on a stored date: each showing works out what is left of it and
 * starts a routine that counts the seconds, and an ad or one mana can end it early.
 */
#include "dungeon/dungeon_lobby.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/time/stored_date.h"
#include "core/time/timer_manager.h"
#include "core/ui/main_menu.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_upgrade.h"
#include "events/cards/card.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/ports/device.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "services/ad_admob.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr std::string_view kCooldownKey = "DungeonCooldownTime";
constexpr std::string_view kFirstVisitKey = "IsOpenDungeonFirst";
constexpr double kCooldownSeconds = 180;
// A stamp this old has no cool-down left.
constexpr double kExpiredSeconds = 300;
constexpr int kFirstEnemyTerm = 122;

float MixerLevel(bool on) {
  return on ? AudioMixer::kFull : AudioMixer::kSilent;
}

}  // namespace

void Dungeon_Lobby::OnEnable() {
  popup_GPC->Hide();
  obj_stageClear->Hide();
  TotalGPCUpdate();
  _dungeonUpgrade->Hide();
  TakeOverSound();
  SetFloorStates();
  ResumeCooldown();
  ShowComicOnFirstVisit();
  SetText();
}

void Dungeon_Lobby::OnStart() {
  for (const auto& floor : _DungeonLevels) floor->SetInfo(*this);
}

void Dungeon_Lobby::TakeOverSound() {
  SoundManager& sound = *SoundManager::Instance();
  sound.isDungeon = true;
  sound.JustFeverSoundStop();
  _dungeonAM_bg->SetLevel(MixerLevel(SoundManager::bBGSoundOn()));
  _dungeonAM_effect->SetLevel(MixerLevel(SoundManager::bEffectSoundOn()));
  if (SoundManager::bBGSoundOn()) music->Play();
}

void Dungeon_Lobby::SetFloorStates() {
  stage_ = tower::StageOf(Game().d_Dungeon._currentLevel);
  open_floor_ = tower::FloorOf(Game().d_Dungeon._currentLevel);
  for (const auto& floor : _DungeonLevels) {
    using enum DUNGEON_LEVEL_STATE;
    const int index = floor->_LevelIndex;
    // With open_floor_ at 2, floors 0 and 1 are clear, 2 is open and the rest are locked.
    floor->SetState(index < open_floor_ ? Clear : index == open_floor_ ? Open : Lock);
  }
}

void Dungeon_Lobby::ShowComicOnFirstVisit() {
  // A missing key reads as 1 and so counts as a first visit; the 0 stored below keeps the comic
  // from coming back.
  if (PlainStore().GetInt(kFirstVisitKey, 1) != 1) return;
  open_comic_ = object().Spawn("Comic", comic);
  Game().card->dungeonSmallCard->Show();
  PlainStore().SetInt(kFirstVisitKey, 0);
  PlainStore().Flush();
}

std::string Dungeon_Lobby::EnemyTerm(int floor) {
  return Key("P", kFirstEnemyTerm + floor);
}

std::string Dungeon_Lobby::GetEnemyName() const {
  return Tr(EnemyTerm(open_floor_));
}

void Dungeon_Lobby::TotalGPCUpdate() {
  _goldbarPerClick = GameSave().GetTotalGoldbarPerClick();
}

void Dungeon_Lobby::SetText() {
  txt_Title->SetText(Tr("P108") + " " + Colored(Tr("P109") + ToText(stage_), "yellow"));
  txt_goldbarPerClick->SetText(AmountLine("P111", _goldbarPerClick));
  txt_bonusGoldPerSec->SetText(Tr("GPSBonusBuff") + " : " + BonusOutOfMaximum());
  wallet.Refresh();
}

void Dungeon_Lobby::ReadyBackKey() {
  Game().mainMenu->ActiveMainMenu();
}

void Dungeon_Lobby::OnClickGPCPopup(bool active) {
  ReadyBackKey();
  popup_GPC->SetShown(active);
}

void Dungeon_Lobby::OnClickUpgrade(bool active) {
  ReadyBackKey();
  _dungeonUpgrade->SetShown(active);
  // This runs on closing as well as on opening, so a tap value changed by the upgrades is read
  // again before the labels are written.
  TotalGPCUpdate();
  SetText();
  // The upgrades may have taken the last mana.
  btn_resetCooldownTimeMana->SetInteractable(Game().click->ManaMorethan0());
}

void Dungeon_Lobby::OnClickLobbyClose() {
  Hide();
  Game().mainMenu->ActiveMainMenu();
  SoundManager& sound = *SoundManager::Instance();
  sound.isDungeon = false;
  sound.JustFeverSoundPlayAgain();
}

bool Dungeon_Lobby::PressBackButton() {
  // The comic uses up the key by itself, so a popup that is open along with it waits for the next
  // press.
  if (open_comic_ && open_comic_->IsShown()) {
    open_comic_->Hide();
    return true;
  }
  if (!popup_GPC->IsShown() && !_dungeonUpgrade->IsShown() && !obj_stageClear->IsShown()) {
    return false;
  }
  // All three are closed, whichever was open. Closing the upgrades also refreshes the labels and
  // the mana button.
  OnClickGPCPopup(false);
  OnClickUpgrade(false);
  StageClearOnOff(false);
  return true;
}

void Dungeon_Lobby::StampCooldownTime() {
  stamped_in_this_scene_ = true;
  SecondStore().SetString(kCooldownKey, Host().device.Now().ToText());
  SecondStore().Flush();
}

double Dungeon_Lobby::RemainingCooldown() const {
  const auto ended = ParseStoredDate(SecondStore().GetString(kCooldownKey));
  // With no stamp, or one that cannot be parsed, there is nothing to count from, so the floors are
  // free to play.
  if (!ended) return 0;
  // A device clock that was set back would make the elapsed time negative and the wait longer than
  // 180 seconds, so it counts as 0 instead.
  const double elapsed = std::max(0.0, Host().device.Now() - *ended);
  // The time away came before this scene, so it is no rest from a match played in it.
  const double away = stamped_in_this_scene_ ? 0 : std::max(0.0f, Timers().intervalTime);
  // With 60 seconds elapsed and no time away, 120 are left. The result can fall below 0, and the
  // caller takes anything not above 0 as over.
  return kCooldownSeconds - (elapsed + away);
}

void Dungeon_Lobby::ResumeCooldown() {
  const double remaining = RemainingCooldown();
  obj_cooldownTime->SetShown(remaining > 0);
  btn_resetCooldownTimeMana->SetInteractable(remaining > 0 && Game().click->ManaMorethan0());
  if (remaining > 0) Cor_startCooldownTime = StartRoutine(StartCooldownTime(remaining));
}

Routine Dungeon_Lobby::StartCooldownTime(double count) {
  // The count may hold a fraction: 2.5 shows 2, 1 and 0 seconds and takes three waits before the
  // reset.
  for (; count > 0; --count) {
    txt_timer->SetText(MinutesAndSeconds(Truncate(count), 2));
    co_await Wait(1);
  }
  CooldownTimeReset();
}

void Dungeon_Lobby::CooldownTimeReset() {
  obj_cooldownTime->Hide();
  // Hiding the cover alone would not last, since the next showing reads the stamp again. Set 300
  // seconds back, it leaves 180 - 300 = -120, so the cover stays away.
  SecondStore().SetString(kCooldownKey, Host().device.Now().AddSeconds(-kExpiredSeconds).ToText());
  // The countdown calls this method too when it runs out, so the routine stopped here may be the
  // one that is running. That is why it comes last.
  Cor_startCooldownTime.Stop();
}

void Dungeon_Lobby::OnClickResetCooldownTimeAd() {
  // The press itself resets nothing; the cool-down ends when the ad service runs the callback.
  Game().ad_admob->Request(eADMOB_REWARD_TYPE::Dungeon, *this, [this] { CooldownTimeReset(); });
}

void Dungeon_Lobby::OnClickResetCooldownTimeMana() {
  // The button is only enabled or disabled at certain moments, so the balance is tested again
  // before a mana is taken.
  if (!Game().click->ManaMorethan0()) return;
  CooldownTimeReset();
  Game().click->SubtractCash(1);
  SetText();
}

}  // namespace drovik
