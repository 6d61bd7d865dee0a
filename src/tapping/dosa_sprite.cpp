/*
 * Pays gold in small steps while the proxy earner is out, by a loop that has no exit of its own
 * and lasts until Pause hides the object.
 */
#include "tapping/dosa_sprite.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr float kPaymentSeconds = 0.05f;

}  // namespace

void Dosa_Sprite::Show() {
  object().Show();
  StartRoutine(Cor_AddMoney());
}

void Dosa_Sprite::Pause() {
  ShowEarning(false);
  Hide();
}

void Dosa_Sprite::AddMoney(float seconds) {
  Click& click = *Game().click;
  // With 100 gold per tap and a rate of 3, a step of 0.05 seconds pays 15.
  click.AddGold(click.GetTotalGPC() * GameSave().tickValueDosa[0] * seconds);
  click.UpdateScreen();
}

Routine Dosa_Sprite::Cor_AddMoney() {
  ShowEarning(true);
  while (true) {
    AddMoney(kPaymentSeconds);
    PlayEffect("DrovikCoin");
    co_await Wait(kPaymentSeconds);
  }
}

void Dosa_Sprite::ShowEarning(bool earning) {
  DrovikRich->SetShown(earning);
  DrovikNormal->SetShown(!earning);
}

}  // namespace drovik
