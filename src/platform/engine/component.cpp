/*
 * Turns changes in visibility and in a component's own switch into its lifecycle callbacks, and
 * ties its routines to them. Sync compares the wanted state with `active_` and acts only on a
 * difference, so repeated calls are harmless. Routines and timed calls are both handed to the
 * engine's scheduler with this component as owner.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace drovik {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Sync();
}

void Component::Sync() {
  const bool wanted = enabled_ && IsShown();
  if (!wanted) StopAllRoutines();
  if (!complete_ || wanted == active_) return;
  // Set before any callback runs, so that a Sync nested inside one compares against the new state.
  active_ = wanted;
  if (!wanted) {
    // If OnCreate hid the object, OnEnable has not run yet, and so OnDisable is skipped too.
    if (std::exchange(enable_ran_, false)) OnDisable();
    return;
  }
  if (!std::exchange(created_, true)) OnCreate();
  // The creation step may have hidden the object, or hidden and shown it again.
  if (!active_ || std::exchange(enable_ran_, true)) return;
  Engine::Current().scene().Enlist(*this);
  OnEnable();
}

TaskHandle Component::StartRoutine(Routine routine) {
  if (!IsShown()) return {};
  return Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::Track(TaskHandle routine) {
  // Dropping finished handles here keeps the list from growing with every routine started.
  std::erase_if(routines_, [](const TaskHandle& handle) { return !handle.running(); });
  routines_.push_back(std::move(routine));
}

void Component::StopAllRoutines() {
  for (const TaskHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

TaskHandle Component::CallAfter(double seconds, std::function<void()> call) {
  return CallEvery(seconds, 0, std::move(call));
}

TaskHandle Component::CallEvery(double first_delay, double period, std::function<void()> call) {
  return Engine::Current().scheduler().Call(*this, first_delay, period, std::move(call));
}

}  // namespace drovik
