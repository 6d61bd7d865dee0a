/*
 * Takes the run's scores from the game state, reports them to the games service and opens the
 * leaderboard windows. Scores are computed at the moment of the report, and reports go out before
 * a window is asked for. The main menu sends all boards after sign-in, while a dungeon button
 * first checks the network and sends just one.
 */
#include "services/leader_board.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/game_manager.h"
#include "core/settings.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/ports/games_service.h"
#include "platform/ports/settings.h"
#include "services/account_manager.h"
#include "tapping/click.h"

namespace drovik {
namespace {

void Report(int board) {
  Host().games.ReportScore(LeaderBoard::BoardId(board), LeaderBoard::Score(board), [](bool) {});
}

}  // namespace

std::string LeaderBoard::BoardId(int board) {
  const std::string name = Key("leaderboard", board);
  return Host().settings.Text(std::string(settings::kBoardsPrefix) + name, name);
}

std::int64_t LeaderBoard::Score(int board) {
  const GameManager& game = Game();
  const Save& save = GameSave();
  // The position sets the board: entry 0 is board 1, so kTowerBoard, 10, finds the dungeon level.
  // An entry inserted before the end would shift the later scores to other boards.
  const std::array<int, kBoardCount> scores{
      CountDigits(game.click->totalGold),
      save.ceocount,
      game.click->Mana(),
      game.click->GoldMana(),
      save.GetAlbaLvSum(),
      save.GetCityLvSum(),
      game.d_Revival.ReviveCount,
      game.d_Revival.ClickReviveCoefficient,
      Truncate(save.GetTotalGoldbarPerClick()),
      game.d_Dungeon._currentLevel,
      save.failJackpot,
      save.failJackpotCombo,
  };
  return scores[board - 1];
}

int LeaderBoard::CountDigits(float gold) {
  // Infinity divided by 10 stays infinite, so without this limit the loop would not end.
  gold = std::min(gold, std::numeric_limits<float>::max());
  int digits = 0;
  // Counting before testing gives 0.5 and 7 one digit each; 250 passes through 25 and 2.5 to 0.25
  // and gives 3.
  do {
    gold /= 10;
    ++digits;
  } while (gold >= 1);
  return digits;
}

void LeaderBoard::OnButtonClick() {
  AccountManager::Instance()->WhenSignedIn(WhileAlive([this] { ShowLeaderBoard(); }));
}

void LeaderBoard::ShowLeaderBoard() {
  SendBoardScore();
  Game().ObjMgr().ShowMessage(PrefebList::Leaderboards);
}

void LeaderBoard::SendBoardScore() {
  for (int board = 1; board <= kBoardCount; ++board) Report(board);
}

void LeaderBoard::ShowAfterCheck(int board) {
  Timers().AddCheckNetworkEvent(*this, [board] { ShowLeaderBoard(board); });
  Timers().CheckNetwork();
}

void LeaderBoard::ShowLeaderBoard(int board) {
  // Only the board number is captured, so this callback does not depend on the component still
  // being there.
  AccountManager::Instance()->WhenSignedIn([board] {
    Report(board);
    Game().ObjMgr().ShowMessage(PrefebList::Leaderboard(board));
  });
}

}  // namespace drovik
