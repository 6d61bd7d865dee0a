#pragma once

namespace drovik {

class ClickerGame;
class RemodelingSkillPopup;

void BuildBoostPopup(RemodelingSkillPopup& boosts);
// Shows off the remodelled building, in front of all that the clicker holds so far.
void BuildCompletionPopup(ClickerGame& clicker);

}  // namespace drovik
