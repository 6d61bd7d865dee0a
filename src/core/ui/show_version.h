#pragma once

#include "core/game_manager.h"
#include "platform/engine/component.h"
#include "platform/widgets/text.h"

namespace drovik {

// Writes the game's version into the text of its object, a second after it first appears.
class ShowVersion final : public Component {
 private:
  void OnStart() override {
    CallAfter(1, [this] { ShowTxt(); });
  }
  void ShowTxt() { object().Get<Text>()->SetText("Ver. " + Game().version()); }
};

}  // namespace drovik
