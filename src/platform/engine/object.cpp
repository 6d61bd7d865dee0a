/*
 * Keeps a tree of named, placed nodes in which each parent owns its children, and carries
 * visibility, destruction and positions through it. A switch sets the flags down the tree first,
 * then lets the components catch up. New components and doomed objects go to the current engine's
 * scene, which creates or deletes them in its own time.
 */
#include "platform/engine/object.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/graphic.h"
#include "platform/engine/pointer_target.h"

namespace drovik {

Object::Object(std::string name, Object* parent)
    : name_(std::move(name)), parent_(parent), shown_(!parent || parent->shown_) {}

Object::~Object() = default;

std::string Object::Path() const {
  // The root's name is left out below it: B under A under the root gives "A/B".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetShown(bool on) {
  if (on == switched_on_ || doomed_) return;
  switched_on_ = on;
  // Switching off goes on even under a hidden parent: the parent may be in the middle of hiding,
  // and will now pass this child by.
  if (on && parent_ && !parent_->shown_) return;
  // All flags first, so that every step that runs sees the finished state.
  MarkShown(on);
  SyncComponents();
}

void Object::MarkShown(bool shown) {
  shown_ = shown;
  for (const auto& child : children_) {
    // A child that is switched off is hidden already, and so is all below it.
    if (child->switched_on_) child->MarkShown(shown);
  }
}

void Object::SyncComponents() {
  // By index, since a step may add components and children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Sync();
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->switched_on_) children_[i]->SyncComponents();
  }
}

void Object::Destroy() {
  if (doomed_) return;
  // With every part doomed first, SetShown refuses them all, so no disable step can show one
  // again.
  Visit([](Object& object) { object.doomed_ = true; });
  switched_on_ = false;
  MarkShown(false);
  SyncComponents();
  Engine::Current().scene().QueueDestruction(*this);
}

Object& Object::AddChild(std::string name, const Rect& place) {
  Object& child = *children_.emplace_back(new Object(std::move(name), this));
  child.position = place.middle();
  child.size = place.size();
  return child;
}

Object& Object::Spawn(std::string name, const Template& build) {
  Object& child = AddChild(std::move(name));
  Engine::Current().scene().Build(child, build);
  return child;
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership moves out first, or the erase would delete this object.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  // The index counts without this object: in A B C, moving A to 1 gives B A C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

Object* Object::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    // Depth first, so a match under an early child beats a later direct child.
    if (Object* found = child->Find(name)) return found;
  }
  return nullptr;
}

Affine Object::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Object::WorldPosition() const {
  return parent_ ? parent_->WorldTransform().Apply(position) : position;
}

void Object::SetWorldPosition(Vec2 world) {
  position = parent_ ? parent_->WorldTransform().Unapply(world) : world;
}

void Object::Visit(const std::function<void(Object&)>& visit) {
  visit(*this);
  // The size is read afresh each round, so children that `visit` appends are reached too.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
}

void Object::Adopt(Component* component, std::vector<const WireEnd*> wires) {
  components_.emplace_back(component);
  component->object_ = this;
  if (auto* graphic = dynamic_cast<Graphic*>(component)) graphic_ = graphic;
  if (auto* target = dynamic_cast<PointerTarget*>(component)) pointer_target_ = target;
  Engine::Current().scene().AddNewcomer(*component, std::move(wires));
}

}  // namespace drovik
