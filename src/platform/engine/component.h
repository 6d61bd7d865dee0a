#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace drovik {

class Collider;

// Behaviour attached to an object. Its operations can be called whether or not it was ever shown.
class Component : public Entity {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  // These act on its object.
  bool IsShown() const { return object_->IsShown(); }
  void SetShown(bool on) const { object_->SetShown(on); }
  void Show() const { object_->Show(); }
  void Hide() const { object_->Hide(); }

  // A component that is switched off is treated as if its object were hidden.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Shown and enabled.
  bool active() const { return active_; }

  // Among components that come to life together, lower numbers are created and started first; the
  // default is 0, and equals keep the order in which they were added.
  void SetCreationOrder(int order) { creation_order_ = order; }

  // Runs the first step at once. Hiding the object ends the routine; none starts while it is
  // hidden.
  TaskHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // Timed calls outlive hiding; destroying the object cancels them.
  TaskHandle CallAfter(double seconds, std::function<void()> call);
  TaskHandle CallEvery(double first_delay, double period, std::function<void()> call);

  // Wraps a service's completion so that it is dropped once this component is gone.
  template <typename Completion>
  auto WhileAlive(Completion completion) {
    return [self = Ref<Component>(*this), completion](auto&&... results) {
      if (self && !self->object().doomed()) completion(results...);
    };
  }

 protected:
  // Once, when first shown; its references are wired by then.
  virtual void OnCreate() {}
  // Right after OnCreate, and on every later showing.
  virtual void OnEnable() {}
  // Once, before its first frame step. On a scene load, after every OnCreate.
  virtual void OnStart() {}
  // Every 0.02 s of game time, at the beginning of a frame.
  virtual void OnPhysics() { Decline(kPhysics); }
  virtual void OnFrame() { Decline(kFrame); }
  // Every frame, after routines, animators and tweens.
  virtual void OnLateFrame() { Decline(kLateFrame); }
  // When a collider of its object begins to overlap `other`.
  virtual void OnContact(Collider& /*other*/) {}
  // When hidden, destroyed or unloaded with the scene.
  virtual void OnDisable() {}
  // Just before deletion, if it was ever created.
  virtual void OnDestroy() {}
  // While shown, before the stores are committed.
  virtual void OnBackground() {}
  virtual void OnQuit() {}

 private:
  friend class Animator;
  friend class Contacts;
  friend class Object;
  friend class Scene;
  friend class Scheduler;

  // The per-frame steps. One that is not overridden takes itself off its list, and so costs
  // nothing.
  enum Step : std::uint8_t { kPhysics, kFrame, kAnimate, kLateFrame, kStepCount };
  void Decline(Step step) { declined_[step] = true; }
  virtual void OnAnimate() { Decline(kAnimate); }

  // Runs whichever steps bring it into line with its object and its own switch.
  void Sync();
  void Track(TaskHandle routine);

  Object* object_ = nullptr;
  std::vector<TaskHandle> routines_;
  int creation_order_ = 0;
  bool enabled_ = true;
  bool complete_ = false;  // the scene or popup around it has been built
  bool active_ = false;
  bool created_ = false;
  bool enable_ran_ = false;
  bool started_ = false;
  bool declined_[kStepCount] = {};
  bool listed_[kStepCount] = {};
};

}  // namespace drovik
