#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace drovik {

enum class Ease : std::uint8_t { Linear, In, Out, InOut, Spring };

// Reshapes progress from 0 to 1. Spring overshoots a little before it settles.
float Eased(Ease ease, float t);

// A value over time, through keys in rising order of time. It is level outside them.
class Curve final {
 public:
  struct Key {
    float time;
    float value;
  };

  // The straight line from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0}, {1, 1}}) {}
  // `ease` shapes the stretch between each two keys.
  Curve(std::initializer_list<Key> keys, Ease ease = Ease::Linear) : keys_(keys), ease_(ease) {}

  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
  Ease ease_;
};

}  // namespace drovik
