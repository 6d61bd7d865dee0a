#include "remodel/clicker_game.h"

#include "core/game_manager.h"
#include "platform/engine/numbers.h"

namespace drovik {

int ClickerGame::GetTotalReward() {
  int percent = 0;
  for (int step = 0; step < Game().d_Remodeling._type; ++step) {
    percent += Truncate(Config::REMODELING_REWARD[step]);
  }
  return percent;
}

}  // namespace drovik
