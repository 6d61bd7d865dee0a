#pragma once

namespace drovik {

class ClickerGame;

// Fills the brick clicker's object, which covers the whole screen.
void BuildClickerScreen(ClickerGame& clicker);

}  // namespace drovik
