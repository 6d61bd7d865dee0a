#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Animator;
class TreasureGoblinMessage;

// Once bought, the goblin runs along the street every minute or two and drops gold whenever he is
// hit. Each run earns treasure experience, and may end with the offer of a bet on three cans.
class TreasureGoblin final : public Component {
 public:
  // On his body, a child that is shown only during a run. It has the boolean "isHit".
  Wire<Animator> animator;
  Wire<TreasureGoblinMessage> boardMgr;

  bool IS_PLAYING() const { return isMoving; }
  // Counts down to the next run, if he is owned, switched on and not already counting.
  void StartTimer();
  // A run in progress is not affected.
  void PauseTimer();
  // What one hit pays now.
  static float GetTgGPC();
  void OnClickGoblin() { Hit(); }

 private:
  // Canvas units per second.
  static constexpr float speed_normal = 200;
  static constexpr float speed_fast = 600;
  static constexpr float speed_slow = 20;

  void OnStart() override;
  void OnFrame() override;

  Routine ChkStart();
  void StartMove();
  void MoveObject();
  void SetDir(int direction);
  void WaitOffScreen();
  void TimeOver();
  void Hit();
  void AddGold();
  void EndHit();
  void EndMove();
  void DelayedHideEndMsg();
  void ChkEndingBonus();
  void ChkBonusType(const Ref<Object>& getMsg);

  TaskHandle countdown_;
  bool isMoving = false;
  bool isTimeOver = false;  // he leaves at the next edge of the screen
  float speed = speed_normal;
  int dir = -1;
  float getTotalGold = 0;  // in this run
};

// Seconds until his next run.
int DrawGoblinCooltime();
// Whether a run ends with the offer of a bet, at the odds of the treasure level.
bool DrawEndingBonus();

}  // namespace drovik
