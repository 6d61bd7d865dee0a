#pragma once

namespace drovik {

struct Stage;

// Sign-in, leaderboards, save copies, the bonus rewards' controls and the promotions.
void BuildServices(Stage& stage);

// Its parts.
void BuildFreeMana(Stage& stage);
void BuildDailyGift(Stage& stage);
void BuildGoldBuff(Stage& stage);
void BuildMoreGames(Stage& stage);
// The notice about saving, and the offer of an update.
void BuildStartNotices(Stage& stage);
void RegisterLeaderboards();
void RegisterSaveCopies();

}  // namespace drovik
