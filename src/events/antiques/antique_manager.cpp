/*
 * Runs the antique draw: it takes the price or the free turn, hands out random antiques and plays
 * the jar breaking in a popup. Draw grants the antiques before the animation starts, so closing
 * the popup or hiding the panel loses nothing but the show. The flag isDrawing blocks another mana
 * draw until the cards are out, the popup is closed or the panel is disabled.
 */
#include "events/antiques/antique_manager.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui/messages.h"
#include "events/antiques/antique_enforce.h"
#include "events/antiques/antique_slot.h"
#include "platform/engine/tween.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "services/ad_admob.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kFreeDrawSeconds = 600;
constexpr float kSwellSeconds = 0.5f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kFallSeconds = 0.25f;
constexpr float kFallenY = -400;
constexpr float kPunchSeconds = 0.2f;
constexpr float kCardInterval = 0.1f;

}  // namespace

void AntiqueManager::OnCreate() {
  for (int i = 0; i < Config::ANTIQUE_CNT; ++i) slots[i]->Init(i, iconSprites[i]);
}

void AntiqueManager::OnEnable() {
  for (const auto& slot : slots) slot->SetText();
  StartRoutine(UpdateCooltimeTextRoutine());
}

// Hiding the panel cuts the animation short, which must not leave the draw buttons dead.
void AntiqueManager::OnDisable() {
  isDrawing = false;
  if (popup) popup->Hide();
}

void AntiqueManager::DrawForMana(int count, int price) {
  if (isDrawing) return;
  PlayEffect("ButtonClick");
  // A refused payment ends here, before anything is drawn or reported.
  if (!Game().click->SpendMana(price)) return;
  Draw(count);
  FBAnalytics::SendEvent(Key("Antique_Draw_", count));
}

void AntiqueManager::OnDrawWithAdButtonClick() {
  PlayEffect("ButtonClick");
  // The count may rest at -1 as well as 0; both mean that the free draw is ready.
  if (Game().d_Antique._drawAdCooltime > 0) return;
  Game().ad_admob->Request(eADMOB_REWARD_TYPE::AntiqueDraw, *this, [this] { DrawWithAd(); });
  Game().d_Antique._drawAdCooltime = kFreeDrawSeconds;
}

void AntiqueManager::DrawWithAd() {
  UpdateCooltimeText();
  Draw(1);
}

void AntiqueManager::OnClickCloseButton() {
  isDrawing = false;
  PlayEffect("ButtonClick");
  popup->Hide();
}

// The count must not exceed kBigDraw, the number of cards in the popup. Draws are independent, so
// one antique can come up several times and gains a copy each time.
void AntiqueManager::Draw(int count) {
  isDrawing = true;
  for (const auto& card : popupSlots) card->Hide();
  for (int k = 0; k < count; ++k) {
    const int antique = Random().Range(0, Config::ANTIQUE_CNT);
    popupSlots[k]->GetAntique(antique, iconSprites[antique]);
    slots[antique]->SetText();
  }
  popup->Show();
  // A closed popup does not stop its routine. Without this, an old run could go on moving the same
  // jar and cards as the new one.
  animation_.Stop();
  animation_ = StartRoutine(PopupAnimationRoutine(count));
}

Routine AntiqueManager::PopupAnimationRoutine(int count) {
  // An earlier run may have been cut short at any point, so tweens are stopped first and the start
  // values set after; a live tween could overwrite them.
  tween::Stop(*img_white);
  img_white->color = kWhite;
  img_white->Hide();
  tween::Stop(*img_brokenJar);
  img_brokenJar->position.y = 0;
  img_brokenJar->Hide();
  btns->Hide();
  tween::Stop(*img_jar);
  img_jar->scale = {1, 1};
  img_jar->Show();
  tween::Scale(*img_jar, {1.5f, 1.5f}, kSwellSeconds);
  co_await Wait(kSwellSeconds);

  img_jar->Hide();
  PlayEffect("Broke");
  img_white->Show();
  tween::Fade(*img_white, 0, kFlashSeconds);
  img_brokenJar->Show();
  tween::LocalMove(*img_brokenJar, {img_brokenJar->position.x, kFallenY}, kFallSeconds);
  co_await Wait(kFallSeconds);

  // Cards appear one by one after 0.75 seconds of swelling and falling. With the interval after
  // each, a single draw takes about 0.85 seconds and a draw of eleven about 1.85.
  for (int k = 0; k < count; ++k) {
    PlayEffect("Pop");
    tween::PunchScale(popupSlots[k]->object(), {0.75f, 0.75f}, kPunchSeconds);
    popupSlots[k]->Show();
    co_await Wait(kCardInterval);
  }
  isDrawing = false;
  ActiveDrawButtonsOnPopup();
}

// Offers just the draws that the remaining mana can pay for: with 10 mana the single draw shows,
// with 30 both do.
void AntiqueManager::ActiveDrawButtonsOnPopup() {
  const int mana = Game().click->Mana();
  btn_draw1OnPopup->SetShown(mana >= COST1);
  btn_draw11OnPopup->SetShown(mana >= COST11);
  btns->Show();
}

// Refreshes the display at intervals for as long as it runs; it does not lower the count itself.
Routine AntiqueManager::UpdateCooltimeTextRoutine() {
  for (;;) {
    UpdateCooltimeText();
    co_await Wait(Config::WFS_1);
  }
}

void AntiqueManager::UpdateCooltimeText() {
  const int left = Game().d_Antique._drawAdCooltime;
  const bool waiting = left > 0;
  if (waiting) txt_adCooltime->SetText(MinutesAndSeconds(left));
  txt_adCooltime->SetShown(waiting);
  btn_drawAd->image->color = waiting ? kGrey : kWhite;
  obj_adIcon->SetShown(!waiting);
}

}  // namespace drovik
