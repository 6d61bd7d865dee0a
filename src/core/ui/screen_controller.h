#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace drovik {

// Keeps the screen awake, and can make room on a small or notched one. A scene names only the parts
// that should give way.
class ScreenController final : public Component {
 public:
  float sizeOffset = 25;

  // Shortens `height` and lowers `pos_Ys`.
  void SetNotchDesign();
  Ref<Object> height;
  std::vector<Ref<Object>> pos_Ys;

  // Shrinks or lowers each of the following.
  void ObjectSizeDelta();
  std::vector<Ref<Object>> sizeObjs;
  Ref<Object> richObj;
  Ref<Object> drovikSize;
  Ref<Object> destPos;
  Ref<Object> fever;

 private:
  void OnStart() override;
};

}  // namespace drovik
