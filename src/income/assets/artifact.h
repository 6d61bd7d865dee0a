#pragma once

#include <array>

#include "core/config.h"
#include "platform/engine/component.h"

namespace drovik {

class Text;

// Each owned premium worker's artifact adds a percentage to gold per tap. This sums them, and keeps
// the board on which they are shown.
class Artifact final : public Component {
 public:
  // The texts of the artifacts before this one are the scene's.
  static constexpr int kFirstWorded = 11;

  std::array<Wire<Object>, Config::ALBA_CNT> artifacts, artifactLocks;
  std::array<Wire<Text>, Config::ALBA_CNT - kFirstWorded> artifactBuffTxt, artifactRockTxt;

  static int GetBuffPercent();
  void GetBuffStr();

 private:
  void OnEnable() override;
};

}  // namespace drovik
