#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "support/journey.h"

namespace drovik {

// A journey that plays at random, as roughly as a person with two thumbs and a settings screen can,
// and checks after every act that the game is sound. A seed repeats a run exactly.
class MonkeyJourney : public Journey {
 protected:
  // Ends any game, and puts a new device with this save in its place. Start follows.
  void Prepare(int seed, std::span<const StoredEntry> save);
  // Stops at the first failure, and then lists the acts that led to it.
  void Rampage(int acts);
  // Fails unless the main screen can be regained, with the game running and saving behind it.
  void FindTheWayOut(bool with_back_key);

  RandomNumbers chance{0};

 private:
  void Act();
  void TapControl();
  void FollowATrail();
  void TapTwiceAtOnce();
  void HoldControl();
  void ActWithAFingerDown();
  void TapAnywhere();
  void Drum();
  void Drag();
  void PressBack();
  void Idle();
  void Stutter();
  void LeaveForAWhile();
  void UpsetTheDevice();
  void QuitAndReturn();
  void CrashAndReturn();

  void RunSlowFrames(int count);
  bool OneIn(int count) { return chance.Range(0, count) == 0; }
  Vec2 AnyPoint();
  double AnyAbsence();
  // A control within reach, most often one that `tries` has seen least of. Empty when there is
  // none.
  std::string ChooseControl(std::map<std::string, int>& tries, bool leaving = false);
  // Where such a control is, or else any point.
  Vec2 AimAtControl();

  void Note(std::string act);
  void Check();

  std::map<std::string, int> taps_;
  std::vector<std::string> diary_;
};

}  // namespace drovik
