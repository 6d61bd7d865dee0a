#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/ref.h"

namespace drovik {

// A list of handlers, each of which lasts no longer than its owner.
template <typename... Args>
class Event final {
 public:
  void Add(const Entity& owner, std::function<void(Args...)> handler) {
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.owner; });
    subscriptions_.push_back({owner, std::move(handler)});
  }
  // Removes every handler of `owner`.
  void Remove(const Entity& owner) {
    std::erase_if(subscriptions_, [&](const Subscription& s) { return s.owner.get() == &owner; });
  }
  void Clear() { subscriptions_.clear(); }
  bool empty() const { return subscriptions_.empty(); }

  // Calls, in order, the handlers that are subscribed when the raise begins.
  void Raise(Args... args) const {
    const std::vector<Subscription> snapshot = subscriptions_;
    for (const Subscription& subscription : snapshot) {
      if (subscription.owner) subscription.handler(args...);
    }
  }

 private:
  struct Subscription {
    Ref<const Entity> owner;
    std::function<void(Args...)> handler;
  };

  std::vector<Subscription> subscriptions_;
};

}  // namespace drovik
