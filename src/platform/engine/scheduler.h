#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/game_time.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace drovik {

class Component;

// A routine or a timed call, and what it is waiting for.
struct Task {
  Ref<Component> owner;
  Routine routine;
  std::function<void()> call;
  Ticks period = 0;  // of a repeating call

  Ticks due = 0;
  std::int64_t after_frame = 0;
  const bool* until = nullptr;
  bool timed = false;  // `due` was set by a wait of some length
  bool ended = false;
};

// Runs routines and timed calls when they fall due, in the order in which they were started.
class Scheduler final {
 public:
  explicit Scheduler(const GameTime& time) : time_(time) {}

  // Runs the routine's first step before returning.
  TaskHandle Start(Component& owner, Routine routine);
  TaskHandle Call(Component& owner, double delay, double period, std::function<void()> call);

  void Suspend(Task& task, Ticks length, const bool* until) const;
  void RunDue();
  void Clear() { tasks_.clear(); }

 private:
  std::shared_ptr<Task> Add(Component& owner);
  void Step(Task& task) const;

  const GameTime& time_;
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace drovik
