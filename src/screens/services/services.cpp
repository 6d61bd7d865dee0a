#include "screens/services/services.h"

#include "core/game_manager.h"
#include "screens/stage.h"
#include "services/account_manager.h"
#include "services/leader_board.h"

namespace drovik {

void BuildServices(Stage& stage) {
  Object& home = stage.managers.AddChild("Services");
  home.Add<AccountManager>().SetCreationOrder(kManagersOrder);
  Game().leaderBoard = home.Add<LeaderBoard>();

  BuildFreeMana(stage);
  BuildGoldBuff(stage);
  BuildDailyGift(stage);
  BuildMoreGames(stage);
  BuildStartNotices(stage);
  RegisterLeaderboards();
  RegisterSaveCopies();
}

}  // namespace drovik
