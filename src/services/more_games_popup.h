#pragma once

#include <algorithm>
#include <vector>

#include "core/settings.h"
#include "platform/engine/component.h"
#include "services/game_button.h"

namespace drovik {

// The list of other games, reached from the options.
class MoreGamesPopup final : public Component {
 public:
  const std::vector<GameButton> gameButtons = ListedGames();
  Wire<Object> newGameBanner;  // opens over the list, and closes with it

  void OnClickGameButton(int i) const { gameButtons[i].OnClickGoToGame(); }
  void OnClickGoToOrrinhallGame() const { FollowLink(settings::kOrrinhallPage); }
  void OnClickCloseButton() { Hide(); }
  // Whether any of the games still pays mana.
  bool GetIsMarkOn() const { return std::ranges::any_of(gameButtons, &GameButton::GetState); }

 private:
  void OnDisable() override { newGameBanner->Hide(); }
};

}  // namespace drovik
