/*
 * Drives the goblin through a cycle: a random countdown, a run over the canvas, a short pause with
 * the total on the board, then either the next countdown or the bonus popups. OnFrame moves him
 * while isMoving is set, and hits pay gold along the way. The end of his time does not stop a run:
 * it speeds him up and lets the next edge finish it. The handle countdown_ keeps two countdowns
 * from overlapping.
 */
#include "events/goblin/treasure_goblin.h"

#include <cmath>

#include "core/debug_mode.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/messages.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/goblin/treasure_goblin_message.h"
#include "platform/engine/animator.h"
#include "platform/engine/services.h"
#include "tapping/click.h"
#include "tapping/items.h"

namespace drovik {
namespace {

constexpr float START_DELAY_SECONDS = 10;
constexpr float kOffScreenX = kCanvas.width + 180;
constexpr int kFramesPerTurn = 100;  // on average
constexpr float kHitSeconds = 0.2f;
constexpr float kBoardLingerSeconds = 1;
constexpr float kGetMsgSeconds = 1.5f;

bool IsPlayerBusy() {
  return Game().click->items->iconGpc->IsShown() || Messages::Instance()->HasActiveWin();
}

}  // namespace

int DrawGoblinCooltime() {
  if (Game().debugMode->TreasureDrovikNoCoolTime) return 1;
  return Random().Range(Config::TREASURE_GOBLIN_COOLTIME_MIN_SECONDS,
                        Config::TREASURE_GOBLIN_COOLTIME_MAX_SECONDS);
}

// The draw includes 1, so that even the surest run may end without an offer.
bool DrawEndingBonus() {
  // At a rate of 0.25 a draw of 0.2 brings the offer and a draw of 0.25 does not.
  return Random().Range(0.0f, 1.0f) < Config::GetTrBonusRate();
}

void TreasureGoblin::OnStart() {
  WaitOffScreen();
  // The ten seconds come on top of the drawn cooltime. If he is not owned or is switched off by
  // then, StartTimer does nothing, and the card calls it later.
  CallAfter(START_DELAY_SECONDS, [this] { StartTimer(); });
}

void TreasureGoblin::OnFrame() {
  if (isMoving) MoveObject();
}

void TreasureGoblin::StartTimer() {
  if (GameSave().countTreasure <= 0 || GameSave().hideTreasure != 0 || countdown_.running()) return;
  Log("StartTimer!");
  countdown_ = StartRoutine(ChkStart());
}

void TreasureGoblin::PauseTimer() {
  Log("PauseTimer!");
  countdown_.Stop();
}

Routine TreasureGoblin::ChkStart() {
  co_await Wait(DrawGoblinCooltime());
  // A busy player costs the goblin a whole new cooltime, not a short retry.
  while (IsPlayerBusy()) {
    Log("Goblin start failed");
    co_await Wait(DrawGoblinCooltime());
  }
  StartMove();
  // This stops the routine it is called from, so it stays the last step.
  PauseTimer();
}

void TreasureGoblin::StartMove() {
  GameSave().TrExpUp();
  PlayEffect("TreasureAppear");
  boardMgr->ShowMsg();
  isMoving = true;
  isTimeOver = false;
  speed = speed_normal;
  getTotalGold = 0;
  // WaitOffScreen also hides the body, so Show has to come after it.
  WaitOffScreen();
  SetDir(-1);
  animator->Show();
  CallAfter(Config::TREASURE_GOBLIN_DURATION_SECONDS, [this] { TimeOver(); });
}

void TreasureGoblin::MoveObject() {
  const float x = object().WorldPosition().x;
  // Only the edge he is heading for counts. He starts 180 units beyond the right edge with dir -1,
  // which is therefore no edge, and he can walk in. After a turn at x = -3 he is not turned again
  // while still outside.
  const bool at_edge = dir < 0 ? x < 0 : x > kCanvas.width;
  if (at_edge && isTimeOver) return EndMove();
  // Until his time is over, each frame has about one chance in 100 of a turn. Afterwards he keeps
  // his direction and runs straight to the edge that ends the run.
  if (at_edge || (!isTimeOver && Random().Range(0, kFramesPerTurn) == 0)) SetDir(-dir);
  object().position.x += speed * static_cast<float>(dir) * Time().delta();
}

// He is drawn facing left.
void TreasureGoblin::SetDir(int direction) {
  dir = direction;
  // The absolute value drops the sign of the last turn: -1 gives a positive scale, the drawing as
  // it is, and 1 mirrors it.
  object().scale.x = std::abs(object().scale.x) * static_cast<float>(-direction);
}

void TreasureGoblin::WaitOffScreen() {
  object().SetWorldPosition({kOffScreenX, object().WorldPosition().y});
  animator->Hide();
}

void TreasureGoblin::TimeOver() {
  isTimeOver = true;
  speed = speed_fast;
}

float TreasureGoblin::GetTgGPC() {
  return Game().click->GetTotalGPC() * Config::TREASURE_GOBLIN_GPC_BUFF_RATE +
         GameSave().GetGoldPerSec() * Config::TREASURE_GOBLIN_GPS_BUFF_RATE;
}

void TreasureGoblin::Hit() {
  PlayEffect("Treasure");
  AddGold();
  speed = speed_slow;
  animator->SetBool("isHit", true);
  CallAfter(kHitSeconds, [this] { EndHit(); });
}

void TreasureGoblin::AddGold() {
  // Worked out once, so the board's total and the player's gold grow by the same amount.
  const float gold = GetTgGPC();
  getTotalGold += gold;
  Game().click->AddGold(gold);
  boardMgr->ShowGold(getTotalGold);
}

void TreasureGoblin::EndHit() {
  // His time may run out during a hit, so the speed to return to is chosen now and not remembered
  // from before.
  speed = isTimeOver ? speed_fast : speed_normal;
  animator->SetBool("isHit", false);
}

void TreasureGoblin::EndMove() {
  isMoving = false;
  WaitOffScreen();
  CallAfter(kBoardLingerSeconds, [this] { DelayedHideEndMsg(); });
}

void TreasureGoblin::DelayedHideEndMsg() {
  boardMgr->HideMsg();
  ChkEndingBonus();
}

// After a bonus the next countdown waits for the lucky popup, or the bet, to close.
void TreasureGoblin::ChkEndingBonus() {
  if (!DrawEndingBonus()) return StartTimer();
  const Ref<Object> getMsg = Game().ObjMgr().ShowTresure(PrefebList::TgGetMsg);
  // The reference is kept so that the first message can be destroyed just before the lucky popup
  // takes its place.
  CallAfter(kGetMsgSeconds, [this, getMsg] { ChkBonusType(getMsg); });
}

void TreasureGoblin::ChkBonusType(const Ref<Object>& getMsg) {
  getMsg->Destroy();
  Game().ObjMgr().ShowTresure(PrefebList::TgLuckyMsg);
}

}  // namespace drovik
