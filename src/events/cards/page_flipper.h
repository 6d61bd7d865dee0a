#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace drovik {

// A story that holds all its pages as hidden children and flips between them itself. Unlike the
// card viewer it never opens the rate popup.
class PageFlipper final : public Component {
 public:
  std::vector<Ref<Object>> pages;

  // The button on page `number`, counted from 1.
  void Next(int number);
  void Skip() { EndCard(); }
  void EndCard() { object().Destroy(); }

 private:
  void OnStart() override;
};

}  // namespace drovik
