/*
 * Fills a list with hidden objects and hands them out in a circle.
 */
#include "core/ui/object_ring.h"

#include "platform/engine/store.h"

namespace drovik {

void ObjectRing::Fill(Object& parent, std::string_view name, int count, const Template& build) {
  for (int index = 0; index < count; ++index) {
    objects_.emplace_back(parent.Spawn(Key(name, index), [&build](Object& object) {
      object.Hide();
      build(object);
    }));
  }
}

Object& ObjectRing::Next() {
  Object& object = *objects_[next_];
  // Wraps around: with three objects the indexes run 0, 1, 2, 0. Fill must have made at least one.
  next_ = (next_ + 1) % objects_.size();
  return object;
}

void ObjectRing::HideAll() const {
  for (const Ref<Object>& object : objects_) {
    if (object) object->Hide();
  }
}

}  // namespace drovik
