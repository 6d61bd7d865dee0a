#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Image;

// Makes whichever figure is shown under its object bounce, laugh and rattle its can at each tap.
// It works on top of the figure's own animation, which takes over again when the tapping stops.
class TapReaction final : public Component {
 public:
  // `excitement` is the fever's stage.
  void React(int excitement);

 private:
  void OnLateFrame() override;
  void FindFigure();

  Ref<Object> pose_;
  Ref<Image> body_, face_;
  float since_tap_ = 0;
  int excitement_ = 0;
  bool can_raised_ = false;
};

}  // namespace drovik
