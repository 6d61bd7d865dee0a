#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

namespace drovik {

// Something that a Ref can point to: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  const std::shared_ptr<bool>& alive_flag() const { return alive_; }

 protected:
  Entity() = default;
  ~Entity() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void AbortOnEmptyRef();

// A weak handle: once its target is destroyed it reads as empty. T may be forward-declared.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), alive_(target.alive_flag()) {}
  Ref(T* target) : target_(target), alive_(target ? target->alive_flag() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) AbortOnEmptyRef();
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// The part of a Wire that the engine inspects.
class WireEnd {
 public:
  WireEnd(const WireEnd&) = delete;
  WireEnd& operator=(const WireEnd&) = delete;

  bool wired() const { return wired_; }

  // While a component is being constructed, its wires enter themselves here.
  static inline std::vector<const WireEnd*>* collector = nullptr;

 protected:
  WireEnd() {
    if (collector) collector->push_back(this);
  }
  ~WireEnd() = default;

  bool wired_ = false;
};

// A component's Ref that the scene must set. One that is still unset when its scene or popup has
// been built is reported as a problem, which fails every test that builds it. It may sit in arrays
// and structs inside the component.
template <typename T>
class Wire final : public Ref<T>, public WireEnd {
 public:
  Wire() = default;
  Wire& operator=(T& target) {
    Ref<T>::operator=(Ref<T>(target));
    wired_ = true;
    return *this;
  }
};

// Gives T a single-instance slot, which is empty again once its holder has been destroyed.
template <typename T>
class Single {
 public:
  static const Ref<T>& Instance() { return slot_; }

 protected:
  // False when another live instance already holds the slot.
  static bool ClaimSlot(T& claimant) {
    if (!slot_) slot_ = claimant;
    return slot_.get() == &claimant;
  }

 private:
  static inline Ref<T> slot_;
};

}  // namespace drovik
