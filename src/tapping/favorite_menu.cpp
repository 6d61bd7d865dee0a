/*
 * Sells boosts from a sliding bar and keeps the bar's open or closed state in the plain store. A
 * purchase passes its checks, takes the mana, starts the boost in Items and then the countdown on
 * the button, which locks its kind through SetTypeControl.
 */
#include "tapping/favorite_menu.h"

#include <functional>

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui/tween_move.h"
#include "events/goblin/treasure_goblin.h"
#include "platform/engine/services.h"
#include "tapping/click.h"
#include "tapping/favorite_menu_button.h"
#include "tapping/items.h"

namespace drovik {
namespace {

// Absent until the bar has been opened for the first time.
constexpr const char* kStateKey = "FMenu";
constexpr int kOpen = 0;
constexpr int kClosed = 1;
// Indexed by the boost number, like `buttons`, so the order must match boost.h.
constexpr std::array kBoostStarts{&Items::ClickGold3x, &Items::SpeedGold3x, &Items::ClickGold_super,
                                  &Items::SpeedGold_super};

void Remember(int state) {
  PlainStore().SetInt(kStateKey, state);
  PlainStore().Flush();
}

}  // namespace

void FavoriteMenu::SkillPlay(int index) {
  if (Game().treasureGoblin->IS_PLAYING()) return;
  if (index < 0 || index >= kBoostCount) return;
  Click& click = *Game().click;
  // Tested by kind, so a running boost also blocks the other one of its kind. It comes before the
  // payment, so a refused press costs nothing.
  if (click.items->IsRunning(BoostType(index))) return;
  if (!click.SpendMana(kBoostPrice, IsGoldenBoost(index))) return;
  std::invoke(kBoostStarts[index], *click.items);
  FBAnalytics::SendEvent(Key("Skill_", index));
  buttons[index]->Play();
}

void FavoriteMenu::OnMenu() {
  // Must precede Remember, which creates the key.
  if (!PlainStore().Has(kStateKey)) OnClickOpenExplan();
  Slide(true);
  Remember(kOpen);
}

void FavoriteMenu::OffMenu() {
  Slide(false);
  Remember(kClosed);
}

void FavoriteMenu::OnClickOpenExplan() {
  PlayEffect("ButtonClick");
  explanPlanPopup->Show();
}

void FavoriteMenu::OnClickOffExplan() {
  PlayEffect("ButtonClick");
  explanPlanPopup->Hide();
}

void FavoriteMenu::SetTypeControl(bool ison, eItemBtnType type) {
  for (const auto& button : buttons) {
    if (BoostType(button->index) == type) button->SetInteractable(ison);
  }
}

void FavoriteMenu::InitMenu() {
  // A missing key reads as closed and isn't written here, so the explanation still awaits the
  // first opening.
  Slide(PlainStore().GetInt(kStateKey, kClosed) == kOpen);
}

void FavoriteMenu::Slide(bool open) {
  offBtn->SetShown(open);
  onBtn->SetShown(!open);
  // Starting from the present position keeps a reversal in mid-slide from jumping.
  tween->mFrom = object().position;
  tween->mTo = open ? on : off;
  tween->StartMove();
}

}  // namespace drovik
