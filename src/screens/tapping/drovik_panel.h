#pragma once

namespace drovik {

class FavoriteMenu;
class Object;
class SkillUpgradePopup;
class UpgradManager;

// Drovik's own panel: his next level, and the ways to the skills and to the buff board.
UpgradManager& BuildDrovikPanel(Object& panel, SkillUpgradePopup& skills, FavoriteMenu& skill_bar,
                                Object& buff_board);

}  // namespace drovik
