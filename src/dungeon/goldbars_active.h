#pragma once

#include <algorithm>

#include "platform/engine/component.h"

namespace drovik {

// The gold bars of skill 1's effect, which are its object's children: one shows per skill level.
class GoldbarsActive final : public Component {
 public:
  static constexpr int kMostBars = 11;

  // Takes effect at the next showing.
  void SetSkillLevel(int level) { _skillLevel = std::min(level, kMostBars); }

 private:
  void OnEnable() override {
    for (int index = 0; const auto& bar : object().children()) bar->SetShown(index++ < _skillLevel);
  }

  int _skillLevel = 0;
};

}  // namespace drovik
