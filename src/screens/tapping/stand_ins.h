#pragma once

namespace drovik {

class DosaController;
struct Stage;

// Those who tap for the player.
void BuildAutoTapSwitch(Stage& stage);
// The proxy earner's figure, his button, and the upper half of the panel that he shares.
DosaController& BuildProxyEarner(Stage& stage);

}  // namespace drovik
