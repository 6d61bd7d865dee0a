#pragma once

#include "core/sound_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/services.h"

namespace drovik {

// The animation that follows a revival. When it ends, the game starts afresh from the stores.
class RevivalScene final : public Component {
 public:
  void EndAnimation() { ReloadScene(); }

 private:
  void OnEnable() override { PlayEffect("Revival"); }
};

}  // namespace drovik
