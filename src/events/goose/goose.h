#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Animator;

// The goose on her feet: each time she is shown she walks out to an area tagged kTurnTag, lays her
// egg, walks back to the one tagged kNestTag and sits down.
class Goose final : public Component {
 public:
  static constexpr const char* kTurnTag = "Turn";
  static constexpr const char* kNestTag = "GooseZone";

  Wire<Animator> animator;  // with the states "Walk" and "Idle"
  Wire<Object> movePoint;   // shares her parent
  Wire<Object> sitGoose;
  Wire<Object> mana;  // the egg

 private:
  void OnEnable() override;
  void OnContact(Collider& other) override;

  Routine MoveProcess();
  void Walk(float direction);
  void Turn() { Walk(-1); }
  void Stand();
  void SpawnEgg();
  void GooseChange();

  Vec2 dir;             // from where she got up to `movePoint`
  float moveSpeed = 0;  // shares of `dir` per second
  float vectorDir = 1;  // 1 out, -1 back
  bool isTurn = false;
};

}  // namespace drovik
