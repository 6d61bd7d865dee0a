#pragma once

#include <string>

#include "support/shopping.h"

namespace drovik {

// A sensible player with quick fingers. He reads prices as anyone can, and acts by touch alone.
class Career : public Shopping {
 protected:
  static constexpr int kTapsPerSecond = 10;

  Career();

  // Taps fast enough to raise a fever.
  void Drum(double seconds, Vec2 point = {300, 450});
  // Backs out of story cards and other news, until a finger can reach that control.
  void ClearTheWayTo(const std::string& control);
  void Press(const std::string& control);
  void Visit(const std::string& entry);

  // Earns and spends until Drovik has that level. False when it takes longer than allowed.
  bool ClimbTo(int level, double most_minutes);
  // Quits for the night, and claims the tripled reward in the morning.
  void SleepOnIt();
  // With the game open, over all restarts.
  double MinutesPlayed();

 private:
  void BuyLevels(int goal);
  void HireWorkers();

  DateTime began_;
  double seconds_asleep_ = 0;
};

}  // namespace drovik
