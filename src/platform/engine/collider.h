#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace drovik {

// Makes its object's box a trigger. When two begin to overlap and at least one of the objects has a
// tag, the components of both get OnContact; untagged ones, such as a swarm of coins, ignore each
// other.
class Collider final : public Component {
 public:
  bool HasTag(std::string_view tag) const { return object().tag == tag; }

 private:
  friend class Contacts;

  void OnEnable() override;
  void OnDisable() override;

  // The tagged colliders that it overlapped in the last physics step.
  std::vector<Ref<Collider>> touching_;
};

// Finds the contacts among the active colliders, once per physics step.
class Contacts final {
 public:
  void Add(Collider& collider) { colliders_.push_back(&collider); }
  void Remove(Collider& collider) { std::erase(colliders_, &collider); }
  void Step();

 private:
  static void Tell(Collider& collider, Collider& other);

  std::vector<Collider*> colliders_;
};

}  // namespace drovik
