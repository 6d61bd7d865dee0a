#pragma once

#include "platform/engine/animator.h"

namespace drovik {

// Makes Drovik shake his can whenever something touches its object's collider.
class PlayDrovikAnimation final : public Component {
 public:
  Wire<Animator> _drovikAnim;

 private:
  void OnContact(Collider& /*other*/) override { _drovikAnim->SetTrigger("Drov"); }
};

}  // namespace drovik
