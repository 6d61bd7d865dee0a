#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

class Toggle;

// A popup that keeps coming until the player ticks "do not show again".
class StartPopup : public Component {
 public:
  Wire<Toggle> toggle;

  // Whether it is still wanted.
  bool CheckCondition() const;
  void OnClickClose() { Hide(); }
  void OnClickToggle();

 protected:
  explicit StartPopup(std::string_view key) : key_(key) {}
  void OpenIfWanted();

 private:
  void OnDisable() override { StoreChoice(); }
  void StoreChoice() const;

  std::string_view key_;
};

// The notice about saving, offered at every scene start.
class NoticePopup final : public StartPopup {
 public:
  NoticePopup() : StartPopup("StartPopup_NoticeSave") {}
  void OpenNoticePopup() { OpenIfWanted(); }
};

// The banner of the maker's new game.
class NewGamePopup final : public StartPopup {
 public:
  NewGamePopup() : StartPopup("StartPopup_Wispmoor") {}
  void OpenNewGamePopup() { OpenIfWanted(); }
  void OnClickPopup();
};

}  // namespace drovik
