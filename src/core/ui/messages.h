#pragma once

#include <string>

#include "platform/engine/component.h"

namespace drovik {

class ActiveFalse;
class Dungeon_Lobby;
class PlayDungeons;
class Text;

// The window manager. Whatever is shown under its object counts as an open window, which the back
// key closes and the treasure goblin waits for; so nothing else may hang there.
class Messages final : public Component, public Single<Messages> {
 public:
  // A child of its object, under which spawned popups hang.
  Wire<Object> prefebContainer;
  // A short text that hides itself. It is no window.
  Wire<ActiveFalse> MessageBoard;
  Wire<Text> messageBoardText;
  Wire<Object> obj_lackOfManaPopup;
  Wire<Text> txt_lackOfManaPopup_msg;
  Wire<Object> obj_AttendancePopup;
  Wire<Object> m_Option;
  Wire<Object> m_EconomizeWindow;
  Wire<Object> ratePopup;
  Wire<Object> scrollPanelMain;
  // The dungeon's windows, which handle the back key themselves.
  Wire<PlayDungeons> _playDungeons;
  Wire<Dungeon_Lobby> _dungeonLobby;

  // Dropped while the board shows another message.
  void ShowDefaultMessage(std::string message, float seconds);
  void CloseDefaultMessage();
  // Type 1 is golden mana; any other is mana.
  void ShowLackOfManaMessage(int type);
  // Opens the attendance card once a fresh server time has arrived.
  void ShowAttendancePopup();
  // The battery saver.
  void EconomizeWindowOn();
  void EconomizeWindowOff();
  void OpenOption();
  void ShowRatePopup() { ratePopup->Show(); }
  void HideRatePopup() { ratePopup->Hide(); }
  // Leaves the rate popup for the game's page in the app store.
  void RateGame();

  // The first shown one, if any. A spawned popup also counts as a window.
  Object* GetActivePrefebWin() const;
  Object* GetActiveWin() const;
  bool HasActivePrefebWin() const { return GetActivePrefebWin() != nullptr; }
  bool HasActiveWin() const { return GetActiveWin() != nullptr; }
  // Spawned popups go first. False when nothing was open.
  bool CloseActiveWin();

 private:
  void OnCreate() override { ClaimSlot(*this); }
  void OnStart() override { m_Option->Hide(); }
  void finishGetServerTime();
};

}  // namespace drovik
