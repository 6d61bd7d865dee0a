/*
 * Takes the popup from the pick to the result. The first click fixes the choice and starts a
 * routine that waits out the shaking, opens the two decoys, then opens the picked can. Subclasses
 * supply the contents through DrawContents and pay in EndOpenCan. selectedCan is 0 until the pick
 * and then 1 to 3, so each array index subtracts one.
 */
#include "events/goblin/three_can_popup.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui/object_manager.h"
#include "events/goblin/treasure_goblin.h"
#include "platform/engine/animator.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr float kShakeSeconds = 3;
constexpr float kOpenSeconds = 0.5f;
// For each pick, the order in which the other two cans open.
constexpr int kDecoyOrder[ThreeCanPopup::kCanCount][2] = {{3, 2}, {1, 3}, {1, 2}};

}  // namespace

void ThreeCanPopup::OnClickCan(int idx) {
  if (selectedCan != 0) return;
  selectedCan = idx;
  goldCan[idx - 1]->object().Get<Animator>()->SetBool("isShake", true);
  for (const int other : kDecoyOrder[idx - 1]) goldCan[other - 1]->image->color = kGrey;
  resultMsg->SetText({});
  OnPick();
  StartRoutine(OpenCans());
}

Routine ThreeCanPopup::OpenCans() {
  co_await Wait(kShakeSeconds);

  // The contents are drawn only now, after the shaking, and once for all three cans.
  const Contents contents = DrawContents();
  for (std::size_t i = 0; i < contents.decoys.size(); ++i) {
    // If can 2 was picked, can 1 opens after 3 seconds, can 3 after 3.5 and can 2 after 4;
    // EndOpenCan follows at 4.5.
    OpenCan(kDecoyOrder[selectedCan - 1][i], contents.decoys[i]);
    co_await Wait(kOpenSeconds);
  }
  OpenCan(selectedCan, contents.prize);
  co_await Wait(kOpenSeconds);

  arrow[selectedCan - 1]->Show();
  EndOpenCan();
}

void ThreeCanPopup::OpenCan(int can, const std::string& content) {
  PlayEffect("CanOpen");
  goldCan[can - 1]->Hide();
  Game().ObjMgr().ShowMessage(content, *resultImg[can - 1]);
}

void ThreeCanPopup::OnClickClose() {
  Game().treasureGoblin->StartTimer();
  object().Destroy();
}

}  // namespace drovik
