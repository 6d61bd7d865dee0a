#pragma once

#include "platform/engine/component.h"

namespace drovik {

// Lines up its object's shown children, each at its own size, from the top left, and sizes the
// object to hold them. One column makes a list; kOneRow makes a row.
class Grid final : public Component {
 public:
  static constexpr int kOneRow = 1 << 20;

  Grid(int columns, float gap, float padding = 0)
      : columns_(columns), gap_(gap), padding_(padding) {}

  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

  int columns_;
  float gap_;
  float padding_;
};

}  // namespace drovik
