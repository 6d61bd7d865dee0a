#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Text;

// Tells the player of trouble with the save. It uses a window that stays until it is closed, since
// the message board drops a message while it shows another.
class StorageWatch final : public Component {
 public:
  Wire<Object> window;
  Wire<Text> message;

 private:
  void OnFrame() override;
};

}  // namespace drovik
