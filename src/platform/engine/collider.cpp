/*
 * Keeps a list of the enabled colliders and, at each step, compares their boxes to find overlaps
 * that have just begun. Each collider remembers the tagged ones it touched, so a lasting overlap
 * is reported once. Step gathers all new pairs first and then has Tell inform the components on
 * both sides.
 */
#include "platform/engine/collider.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace drovik {

void Collider::OnEnable() {
  Engine::Current().contacts().Add(*this);
}

void Collider::OnDisable() {
  Engine::Current().contacts().Remove(*this);
  // An overlap that still exists when the collider is enabled again therefore counts as a new
  // contact.
  touching_.clear();
}

void Contacts::Step() {
  if (colliders_.size() < 2) return;
  // Keeps the order of colliders_, on which the early break below depends.
  std::vector<std::pair<Collider*, Rect>> tagged;
  for (Collider* collider : colliders_) {
    if (!collider->HasTag("")) tagged.emplace_back(collider, collider->object().WorldBounds());
  }

  std::vector<std::pair<Collider*, Collider*>> begun;
  for (Collider* collider : colliders_) {
    const Rect bounds = collider->object().WorldBounds();
    const auto before = std::exchange(collider->touching_, {});
    for (const auto& [other, other_bounds] : tagged) {
      // With A and B tagged and C not, in that order, A stops at once, B tests A, and C tests
      // both.
      if (other == collider) break;  // a tagged pair is met once, from its later member
      if (!bounds.Overlaps(other_bounds)) continue;
      collider->touching_.emplace_back(other);
      if (std::ranges::find(before, other, &Ref<Collider>::get) == before.end()) {
        begun.emplace_back(collider, other);
      }
    }
  }

  // Only now, since a contact may show and hide colliders.
  for (const auto& [collider, other] : begun) {
    // An earlier contact in this same loop may have switched off either side.
    if (!collider->active() || !other->active()) continue;
    Tell(*collider, *other);
    Tell(*other, *collider);
  }
}

void Contacts::Tell(Collider& collider, Collider& other) {
  const Object& object = collider.object();
  // Goes by index and reads the size anew each turn, since OnContact runs game code that may add
  // components.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    if (component.active()) component.OnContact(other);
  }
}

}  // namespace drovik
