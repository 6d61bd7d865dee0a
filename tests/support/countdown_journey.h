#pragma once

#include <map>
#include <string>

#include "support/journey.h"

namespace drovik {

// A save in which every countdown that time away shortens is running, with no time away at the
// first start, and the means to read them all as the running game has them.
class CountdownJourney : public Journey {
 protected:
  CountdownJourney();

  // The seconds left on each, by name.
  std::map<std::string, double> Countdowns();
  // Each countdown as it was in `before`, run on by `seconds`.
  static std::map<std::string, double> RunOn(std::map<std::string, double> before, double seconds);
  // Checks every countdown against `expected`, less what `also_cut` names, within `tolerance`.
  void ExpectCountdowns(const std::map<std::string, double>& expected);

  // How far a countdown may be off, in seconds.
  double tolerance = 1;
  // Seconds that a countdown loses besides its own running.
  std::map<std::string, double> also_cut;
};

}  // namespace drovik
