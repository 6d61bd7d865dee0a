#pragma once

#include <array>

#include "dungeon/tower.h"
#include "platform/engine/component.h"
#include "platform/widgets/image.h"

namespace drovik {

class Button;
class Dungeon_Lobby;
class Text;

// Tells how a match ended, and pays for it: a win pays both sides' gold bars, a loss the player's.
class Dungeon_ResultPopup final : public Component {
 public:
  Wire<Dungeon_Lobby> _dungeonLobby;
  Wire<Object> _win;
  Wire<Object> _lose;
  Wire<Image> img_enemyFace;
  std::array<Sprite, tower::kFloors> img_enemyFaces;
  Wire<Text> txt_winAddGoldbar;
  Wire<Text> txt_winTotalGoldbar;
  Wire<Text> txt_winBonusGPSBuff;
  Wire<Text> txt_loseAddGoldbar;
  Wire<Text> txt_loseTotalGoldbar;
  Wire<Button> btn_restartMana;
  // The last result, until the next match is set.
  bool bWin = false;

  // `enemyLevel` is the floor's index. After a win the floor has already been cleared.
  void OpenResult(bool win, int enemyLevel, float totalMyGoldbar, float totalEnemyGoldbar);
  void OnClickClose() { Hide(); }
};

}  // namespace drovik
