#pragma once

#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ports/games_service.h"

namespace drovik {

class Text;

// A window of leaderboards: on each, the best score that the games service keeps, and the run's.
class BoardWindow final : public Component {
 public:
  struct Row {
    int board;
    Ref<Text> best;
    Ref<Text> now;
  };

  std::vector<Row> rows;
  Wire<Text> status;

  void OnClickClose() { object().Destroy(); }

 private:
  void OnStart() override;
  void ShowBest(const std::optional<GamesService::Scores>& scores);
};

}  // namespace drovik
