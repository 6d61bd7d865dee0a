#pragma once

#include <functional>
#include <utility>

#include "platform/engine/component.h"

namespace drovik {

// Put on a window that must not simply vanish: the back key runs `action` instead of closing it.
class BackKeyOverride final : public Component {
 public:
  explicit BackKeyOverride(std::function<void()> action) : action_(std::move(action)) {}

  void Run() const { action_(); }

 private:
  std::function<void()> action_;
};

}  // namespace drovik
