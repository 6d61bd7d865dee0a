#pragma once

namespace drovik {

struct Stage;

// The registry, the run state with its auto-save note, the server time and the ticker.
void BuildRegistry(Stage& stage);
// The offline reward, and the dispatcher of bonus rewards through which it is tripled.
void BuildOfflineReward(Stage& stage);
// Whether the offline reward or its receipt hangs in the sky, where the other cards of a start wait
// their turn.
bool OfflineRewardInSky();
void BuildDebugPanel(Stage& stage);

}  // namespace drovik
