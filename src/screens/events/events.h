#pragma once

namespace drovik {

struct Stage;

// Whatever turns up on the street with something to give.
void BuildEvents(Stage& stage);

// Its parts.
void BuildGoose(Stage& stage);
void BuildFlyingCan(Stage& stage);
void BuildGoblin(Stage& stage);
void BuildGoblinCard(Stage& stage);
// The bet, the level-up prize and all that comes out of their cans.
void RegisterCanPopups();
void BuildSeasonalPresent(Stage& stage);
void BuildSevenCards(Stage& stage);
void BuildAttendance(Stage& stage);

}  // namespace drovik
