/*
 * Fills each row with the run's own score at once, then with the best scores when the games
 * service answers.
 */
#include "services/board_window.h"

#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "services/leader_board.h"

namespace drovik {

void BoardWindow::OnStart() {
  for (const Row& row : rows) {
    row.best->SetText("-");
    row.now->SetText(Replace(Tr("Board_Now"), "#", Grouped(LeaderBoard::Score(row.board))));
  }
  // The window may be closed, and so destroyed, before the answer comes.
  Host().games.LoadScores(WhileAlive([this](const auto& scores) { ShowBest(scores); }));
}

void BoardWindow::ShowBest(const std::optional<GamesService::Scores>& scores) {
  if (!scores) return status->SetText(Tr("Board_Failed"));
  for (const Row& row : rows) {
    const auto best = scores->find(LeaderBoard::BoardId(row.board));
    // A board without a stored score keeps the dash from OnStart.
    if (best != scores->end()) row.best->SetText(Grouped(best->second));
  }
}

}  // namespace drovik
