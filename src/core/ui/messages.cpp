/*
 * Shows the fixed windows and the message board, and finds what the back key should close. A
 * window counts as open simply by being a shown child, so no list is kept: GetActivePrefebWin
 * searches the spawned popups and GetActiveWin the fixed children, with the popup container
 * standing for its first shown popup. CloseActiveWin builds on both, destroying spawned popups but
 * only hiding fixed windows.
 */
#include "core/ui/messages.h"

#include "core/settings.h"
#include "core/time/timer_manager.h"
#include "core/ui/active_false.h"
#include "core/ui/back_key_override.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/play_dungeons.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr int kGoldenMana = 1;
constexpr int kSavingFrameRate = 20;
constexpr int kFullFrameRate = 60;

// True means that the window's own action has used up the press; the window need not have closed.
bool AnswersBackKey(const Object& window) {
  const auto* own = window.Get<BackKeyOverride>();
  if (own) own->Run();
  return own != nullptr;
}

}  // namespace

void Messages::ShowDefaultMessage(std::string message, float seconds) {
  if (MessageBoard->IsShown()) return;
  MessageBoard->Show();
  messageBoardText->SetText(std::move(message));
  MessageBoard->SetTimer(seconds);
}

void Messages::CloseDefaultMessage() {
  MessageBoard->Hide();
}

void Messages::ShowLackOfManaMessage(int type) {
  obj_lackOfManaPopup->Hide();  // so that it springs up again if it was open
  txt_lackOfManaPopup_msg->SetText(Tr(type == kGoldenMana ? "LackOfGmana" : "P61"));
  obj_lackOfManaPopup->Show();
}

void Messages::ShowAttendancePopup() {
  TimerManager& timers = Timers();
  timers.finishGetServerTime.Remove(*this);  // it may still be waiting from a fetch that failed
  // Added before the request, so that the answer finds its listener.
  timers.finishGetServerTime.Add(*this, [this] { finishGetServerTime(); });
  timers.SetServerTime();
}

void Messages::finishGetServerTime() {
  obj_AttendancePopup->Show();
}

void Messages::EconomizeWindowOn() {
  m_EconomizeWindow->Show();
  SetTargetFrameRate(kSavingFrameRate);
}

void Messages::EconomizeWindowOff() {
  m_EconomizeWindow->Hide();
  SetTargetFrameRate(kFullFrameRate);
}

void Messages::OpenOption() {
  Timers().SetInterval();
  m_Option->Show();
}

void Messages::RateGame() {
  HideRatePopup();
  FollowLink(settings::kStorePage);
}

Object* Messages::GetActivePrefebWin() const {
  for (const auto& popup : prefebContainer->children()) {
    if (popup->IsShown()) return popup.get();
  }
  return nullptr;
}

Object* Messages::GetActiveWin() const {
  for (const auto& child : object().children()) {
    // The container itself is no window: with no popup shown in it, it yields null and the search
    // goes on.
    Object* window = child.get() == prefebContainer.get() ? GetActivePrefebWin() : child.get();
    if (window && window->IsShown()) return window;
  }
  return nullptr;
}

bool Messages::CloseActiveWin() {
  if (Object* popup = GetActivePrefebWin()) {
    if (!AnswersBackKey(*popup)) popup->Destroy();
    return true;
  }
  // Spawned popups are ruled out by now, so this is a fixed window.
  Object* window = GetActiveWin();
  if (!window) return false;
  if (AnswersBackKey(*window)) return true;

  if (window->tag == PlayDungeons::kTag) {
    _playDungeons->DungeonPressBackButton();
    return true;
  }
  if (window->tag == Dungeon_Lobby::kTag) {
    // When the lobby does not use the press itself, it is closed and then goes on to the hiding
    // below.
    if (_dungeonLobby->PressBackButton()) return true;
    _dungeonLobby->OnClickLobbyClose();
  }
  // Merely hidden, the battery saver would leave the game at its low frame rate.
  if (window == m_EconomizeWindow.get()) EconomizeWindowOff();
  window->Hide();
  scrollPanelMain->Show();
  return true;
}

}  // namespace drovik
