#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace drovik {

bool TaskHandle::running() const {
  const std::shared_ptr<Task> task = task_.lock();
  return task && !task->ended && task->owner;
}

void TaskHandle::Stop() const {
  if (const std::shared_ptr<Task> task = task_.lock()) task->ended = true;
}

void Pause::await_suspend(Routine::Handle routine) const {
  Engine::Current().scheduler().Suspend(*routine.promise().task, ToTicks(seconds), until);
}

std::shared_ptr<Task> Scheduler::Add(Component& owner) {
  auto task = std::make_shared<Task>();
  task->owner = owner;
  return tasks_.emplace_back(std::move(task));
}

TaskHandle Scheduler::Start(Component& owner, Routine routine) {
  const std::shared_ptr<Task> task = Add(owner);
  task->routine = std::move(routine);
  task->routine.handle().promise().task = task.get();
  // The owner must know of the routine before its first step, which may hide the owner.
  owner.Track(TaskHandle(task));
  Step(*task);
  return TaskHandle(task);
}

TaskHandle Scheduler::Call(Component& owner, double delay, double period,
                           std::function<void()> call) {
  const std::shared_ptr<Task> task = Add(owner);
  task->call = std::move(call);
  task->period = ToTicks(period);
  Suspend(*task, ToTicks(delay), nullptr);
  return TaskHandle(task);
}

void Scheduler::Suspend(Task& task, Ticks length, const bool* until) const {
  // A wait that follows a wait counts from when that one fell due, not from the frame that noticed,
  // so a once-a-second loop keeps time at any frame rate.
  const Ticks from = task.timed && length > 0
                         ? std::max(task.due, time_.now() - time_.delta_ticks())
                         : time_.now();
  task.due = from + length;
  task.timed = length > 0;
  task.after_frame = time_.frame();
  task.until = until;
}

void Scheduler::Step(Task& task) const {
  if (task.call) {
    task.ended = task.period == 0;
    Suspend(task, task.period, nullptr);
    task.call();
    return;
  }
  task.routine.handle().resume();
  if (task.routine.handle().done()) task.ended = true;
}

void Scheduler::RunDue() {
  const bool time_stands = time_.delta_ticks() == 0;
  // Steps may start tasks, which lengthens the list; those wait for the next frame.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.owner || task.owner->object().doomed()) task.ended = true;
    if (task.ended || task.due > time_.now() || task.after_frame == time_.frame()) continue;
    if ((task.timed && time_stands) || (task.until && !*task.until)) continue;
    Step(task);
  }
  std::erase_if(tasks_, [](const std::shared_ptr<Task>& task) { return task->ended; });
}

}  // namespace drovik
