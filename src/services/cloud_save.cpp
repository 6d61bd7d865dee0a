/*
 * Moves the game's single saved copy to and from the games service and keeps the panel's text and
 * buttons in step. On start it waits for sign-in and then fetches the copy's details, which decide
 * whether loading is offered. A click on save or load passes a network check and a sign-in before
 * its window opens; confirming disables that button and opens the saved game, which is then
 * committed or read. Failures of both transfers meet in Fail, which makes the panel usable again.
 */
#include "services/cloud_save.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "core/ui/messages.h"
#include "platform/engine/services.h"
#include "platform/ports/device.h"
#include "platform/ports/games_service.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/account_manager.h"
#include "services/savecopy/save_to_cloud.h"

namespace drovik {
namespace {

using Opened = std::optional<SavedGameInfo>;

constexpr float kMessageSeconds = 5;

void SetState(Button& button, bool ready, std::string label) {
  button.SetInteractable(ready);
  button.label->SetText(std::move(label));
}

// The outcome of a transfer must not be dropped for an older message.
void Announce(std::string_view term) {
  Messages::Instance()->CloseDefaultMessage();
  Messages::Instance()->ShowDefaultMessage(Tr(term), kMessageSeconds);
}

}  // namespace

void CloudSave::OnStart() {
  // A transfer overwrites these labels, so the original words are kept for Fail to put back.
  savingBtnMsg = savingBtn->label->text();
  loadingBtnMsg = loadingBtn->label->text();
  EnableLoading(false);
  lastSaveTxt->SetText(AccountManager::Connected() ? "Loading..." : Tr("P78"));
  AccountManager::Instance()->WhenSignedIn(WhileAlive([this] { Fetch(); }));
}

void CloudSave::Fetch() {
  Host().games.OpenSavedGame(SAVE_NAME,
                             WhileAlive([this](const Opened& info) { OnFetched(info); }));
}

void CloudSave::OnFetched(const Opened& info) {
  // A copy that opens but has no modified time still counts as fetched. After a failed open this
  // stays false, so the next click on save or load asks again.
  fetched_ = info.has_value();
  if (!info) return lastSaveTxt->SetText(Tr("Cloud_OpenFailed"));
  if (!info->modified) return lastSaveTxt->SetText(Tr("Cloud_Empty"));
  EnableLoading(true);
  lastSaveTxt->SetText(Host().device.ToLocal(*info->modified).ToText());
}

void CloudSave::EnableLoading(bool on) {
  loadButtonFromCloud->SetInteractable(on);
  loadButtonFromCloud->image->color = on ? kWhite : kGrey;
}

void CloudSave::OnClickSave() {
  PlayEffect("ButtonClick");
  AskToConfirm(*confirmWin_save);
}

void CloudSave::OnClickLoad() {
  PlayEffect("ButtonClick");
  Timers().SetInterval();
  AskToConfirm(*confirmWin_load);
}

void CloudSave::AskToConfirm(Object& window) {
  Timers().AddCheckNetworkEvent(*this, [this, &window] {
    AccountManager::Instance()->WhenSignedIn(WhileAlive([this, &window] {
      // A player who signs in only now should learn of a copy before replacing it.
      if (!fetched_) Fetch();
      // The window does not wait for the fetch above, whose answer updates the text and the load
      // button on its own.
      window.Show();
    }));
  });
  Timers().CheckNetwork();
}

void CloudSave::OnClickConfirmSave() {
  SetState(*savingBtn, false, "Saving...");
  Save();
}

void CloudSave::OnClickConfirmLoad() {
  SetState(*loadingBtn, false, "Loading...");
  Load();
}

void CloudSave::OnClickConfirmCancel() {
  confirmWin_save->Hide();
  confirmWin_load->Hide();
}

void CloudSave::Save() {
  Log("Start Saving...");
  Host().games.OpenSavedGame(SAVE_NAME, WhileAlive([this](const Opened& info) {
                               if (!info) return OnWritten(false);
                               // The game's data is gathered once the copy is open, so it shows
                               // the game as it stands then, not as it stood at the click.
                               Host().games.CommitSavedGame(
                                   SAVE_NAME, SaveToCloud::GetSaveData(),
                                   GameSave().GetCurrentPlayTime(),
                                   WhileAlive([this](bool written) { OnWritten(written); }));
                             }));
}

void CloudSave::OnWritten(bool written) {
  if (!written) return Fail("Cloud_SaveFailed");
  Log("Game saved");
  PlainStore().SetString("CloudSaveTime", Host().device.Now().ToText());
  PlainStore().Flush();
  // The saving button needs no reset after a success, because the popup around it goes away.
  // Announce touches no member, so it can follow the destruction.
  saveOption->Destroy();
  Announce("P86");
}

void CloudSave::Load() {
  Log("Start Loading...");
  Host().games.OpenSavedGame(SAVE_NAME, WhileAlive([this](const Opened& info) {
                               if (!info) return OnRead(std::nullopt);
                               Host().games.ReadSavedGame(
                                   SAVE_NAME,
                                   WhileAlive([this](const auto& text) { OnRead(text); }));
                             }));
}

void CloudSave::OnRead(const std::optional<std::string>& text) {
  if (!text) return Fail("Cloud_LoadFailed");
  // Only a refused text is handled here. After an accepted one this class leaves the loading
  // button disabled, with its changed label.
  if (!SaveToCloud::Load(*text)) Fail("Cloud_Damaged");
}

void CloudSave::Fail(std::string_view term) {
  Log(term);
  // Fail is not told which transfer ended, so it resets both buttons; for an idle one this changes
  // nothing.
  SetState(*savingBtn, true, savingBtnMsg);
  SetState(*loadingBtn, true, loadingBtnMsg);
  OnClickConfirmCancel();
  lastSaveTxt->SetText(Tr(term));
  Announce(term);
}

}  // namespace drovik
