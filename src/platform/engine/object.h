#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

namespace drovik {

class Component;
class Graphic;
class Object;
class PointerTarget;

// Fills a fresh object with components and children: a scene, a popup, a pooled coin.
using Template = std::function<void(Object&)>;

// A node of the scene: a place, a size and some components. Children are drawn over their parent,
// and later children over earlier ones.
class Object final : public Entity {
 public:
  ~Object();

  // Where its middle is, from its parent's middle.
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, anticlockwise
  // The box that its graphic fills and its pointer target or collider covers.
  Vec2 size;
  float alpha = 1;     // also fades its children
  bool clips = false;  // cuts its children off at its box
  std::string tag;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the top of the scene down, joined by "/".
  std::string Path() const;

  // Whether it and all its ancestors are switched on.
  bool IsShown() const { return shown_; }
  // Its own switch alone.
  bool IsSwitchedOn() const { return switched_on_; }
  // Runs the creation, enable or disable steps of everything that this shows or hides.
  void SetShown(bool on);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  // Hides it for good now, and deletes it towards the end of the frame.
  void Destroy();
  bool doomed() const { return doomed_; }

  Object* parent() const { return parent_; }
  std::span<const std::unique_ptr<Object>> children() const { return children_; }
  Object& AddChild(std::string name, const Rect& place = {});
  // Builds a child and brings it to life before returning.
  Object& Spawn(std::string name, const Template& build);
  void SetSiblingIndex(int index);
  // The first descendant of that name, shown or not.
  Object* Find(std::string_view name) const;

  Rect box() const { return {0, 0, size.x, size.y}; }
  Affine LocalTransform() const { return Affine::Place(position, scale, rotation); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Rect WorldBounds() const { return WorldTransform().Bounds(box()); }

  // The component comes to life once the scene or popup around it is complete.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    std::vector<const WireEnd*> wires;
    auto* const outer = std::exchange(WireEnd::collector, &wires);
    T* const component = new T(std::forward<Args>(args)...);
    WireEnd::collector = outer;
    Adopt(component, std::move(wires));
    return *component;
  }

  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // On this object or its nearest ancestor that has one.
  template <typename T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }
  // On this object and all below it, shown or not, parents first.
  template <typename T>
  std::vector<T*> GetAll() {
    std::vector<T*> all;
    Visit([&all](Object& object) {
      if (T* found = object.Get<T>()) all.push_back(found);
    });
    return all;
  }
  // Calls `visit` on this object and all below it, parents first.
  void Visit(const std::function<void(Object&)>& visit);

  const Graphic* graphic() const { return graphic_; }
  PointerTarget* pointer_target() const { return pointer_target_; }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

 private:
  friend class Scene;

  Object(std::string name, Object* parent);
  void Adopt(Component* component, std::vector<const WireEnd*> wires);
  void MarkShown(bool shown);
  void SyncComponents();

  std::string name_;
  Object* parent_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  const Graphic* graphic_ = nullptr;
  PointerTarget* pointer_target_ = nullptr;
  bool switched_on_ = true;
  bool shown_;
  bool doomed_ = false;
};

}  // namespace drovik
