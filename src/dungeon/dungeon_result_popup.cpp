/*
 * Fills the win or the lose panel from a match's totals and credits the payout in the same call,
 * so it has to run once per match. The caller shows the popup itself and, after a win, clears the
 * floor first, so that the bonus line reads the data as it stands after the clear.
 */
#include "dungeon/dungeon_result_popup.h"

#include <cmath>

#include "core/game_manager.h"
#include "dungeon/dungeon_lobby.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kMaximumBonus = 100;

// Cuts the fraction off instead of rounding: 999.9 is passed on as 999.
std::string Whole(double goldbars) {
  return Grouped(std::trunc(goldbars));
}

std::string BonusLine() {
  const bool rising = Game().d_Dungeon.GetDungeonBonusGPSBuff() < kMaximumBonus;
  return Tr("GPSBonusBuff") + (rising ? Colored(" + 1%", "black") : "") + "\n[ " +
         BonusOutOfMaximum() + " ]";
}

}  // namespace

void Dungeon_ResultPopup::OpenResult(bool win, int enemyLevel, float totalMyGoldbar,
                                     float totalEnemyGoldbar) {
  // The remainder keeps the index inside the face array: 9 stays 9, and 10 wraps to 0.
  img_enemyFace->SetSprite(img_enemyFaces[enemyLevel % tower::kFloors]);
  _win->SetShown(win);
  _lose->SetShown(!win);

  const float credit = win ? totalMyGoldbar + totalEnemyGoldbar : totalMyGoldbar;
  const std::string gathered = Tr("P136") + " : " + Whole(totalMyGoldbar);
  const std::string total = Replace(Tr("P137"), "@", Whole(credit));
  if (win) {
    txt_winAddGoldbar->SetText(gathered + " +\n" + _dungeonLobby->GetEnemyName() + " " +
                               Tr("P172") + " : " + Whole(totalEnemyGoldbar));
    txt_winTotalGoldbar->SetText(total);
    txt_winBonusGPSBuff->SetText(BonusLine());
  } else {
    btn_restartMana->SetInteractable(Game().click->ManaMorethan0());
    txt_loseAddGoldbar->SetText(gathered);
    txt_loseTotalGoldbar->SetText(total);
  }
  // Credits the full sum, with the fraction that the texts leave out.
  Game().d_Dungeon.AddGoldbar(credit);
  bWin = win;
}

}  // namespace drovik
