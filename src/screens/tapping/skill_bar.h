#pragma once

namespace drovik {

class FavoriteMenu;
class Items;
class SkillUpgradePopup;
struct Stage;

// The sliding bar of boosts, its explanation, and the countdowns of the running boosts.
FavoriteMenu& BuildSkillBar(Stage& stage, Items& items);
// The window that lengthens the boosts. Its notice mark is left for the caller to wire.
SkillUpgradePopup& BuildSkillPopup(Stage& stage);

}  // namespace drovik
