#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"

namespace drovik {

// Reports the run's scores to the games service and opens the windows that show them. Boards are
// counted from 1.
class LeaderBoard final : public Component {
 public:
  static constexpr int kBoardCount = 12;
  static constexpr int kGoldbarBoard = 9;
  static constexpr int kTowerBoard = 10;

  // The board's identifier on the service.
  static std::string BoardId(int board);
  // What the run would score there now.
  static std::int64_t Score(int board);
  // The digits before the point: 1 for anything below 10. Infinity counts as the largest float.
  static int CountDigits(float gold);

  // The ranking entry of the main menu: all boards.
  void OnButtonClick();
  void ShowLeaderBoard();
  void SendBoardScore();
  // The dungeon's buttons: one board each, after a check of the network.
  void ShowGPCRanking() { ShowAfterCheck(kGoldbarBoard); }
  void ShowTowerLevelRanking() { ShowAfterCheck(kTowerBoard); }

 private:
  void ShowAfterCheck(int board);
  // Signs in if need be, reports that one score and opens its board.
  static void ShowLeaderBoard(int board);
};

}  // namespace drovik
