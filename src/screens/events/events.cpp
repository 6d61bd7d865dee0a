#include "screens/events/events.h"

namespace drovik {

void BuildEvents(Stage& stage) {
  BuildGoose(stage);
  BuildFlyingCan(stage);
  BuildGoblin(stage);
  BuildGoblinCard(stage);
  RegisterCanPopups();
  BuildSeasonalPresent(stage);
  BuildSevenCards(stage);
  BuildAttendance(stage);
}

}  // namespace drovik
