/*
 * Advances the current state's clock, poses its objects, fires the cues that have come due, and
 * then loops, holds or moves on. Triggers and booleans are names that lead to Play, and Play
 * changes state through Enter, which resets the clock and the cues. At least one state must have
 * been added before the component is enabled, because Pose and OnAnimate index the list unchecked.
 */
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/services.h"

namespace drovik {
namespace {

// Covers the rounding in a sum of frame times, so that a second's animation takes sixty frames.
constexpr double kSlack = 1e-5;

bool Paced(Animator::Pace pace) {
  switch (pace) {
    case Animator::Pace::EveryFrame:
      return true;
    case Animator::Pace::Ambient:
      return Time().ambient_step();
    case Animator::Pace::SlowAmbient:
      return Time().slow_ambient_step();
  }
  return true;
}

}  // namespace

void Animator::AddTrigger(std::string trigger, std::string state) {
  parameters_.push_back({std::move(trigger), std::move(state)});
}

void Animator::AddBool(std::string boolean, std::string when_true, std::string when_false) {
  parameters_.push_back({std::move(boolean), std::move(when_true), std::move(when_false)});
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &State::name);
  if (found == states_.end()) {
    ReportProblem("missing animation: " + std::string(state) + " on " + object().Path());
    return;
  }
  Enter(static_cast<std::size_t>(found - states_.begin()));
  // While inactive the animator only records the state; OnEnable poses it later.
  if (active()) Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
  if (const Parameter* parameter = FindParameter(trigger)) Play(parameter->when_true);
}

void Animator::SetBool(std::string_view boolean, bool value) {
  Parameter* parameter = FindParameter(boolean);
  // The new value is stored and the old one compared in one step. Repeating a value does nothing,
  // so setting a boolean every frame does not restart its animation. Booleans start as false, so a
  // first false plays nothing.
  if (!parameter || std::exchange(parameter->value, value) == value) return;
  Play(value ? parameter->when_true : parameter->when_false);
}

Animator::Parameter* Animator::FindParameter(std::string_view name) {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  if (found != parameters_.end()) return &*found;
  ReportProblem("missing animation parameter: " + std::string(name) + " on " + object().Path());
  return nullptr;
}

void Animator::Enter(std::size_t state) {
  current_ = state;
  next_cue_ = 0;
  elapsed_ = 0;
  finished_ = false;
  // Counting entries also catches a cue that plays the same state again, which comparing current_
  // would miss.
  ++entries_;
}

void Animator::Pose() const {
  const State& state = states_[current_];
  if (state.pose) state.pose(static_cast<float>(std::min(elapsed_ / state.seconds, 1.0)));
}

void Animator::OnEnable() {
  Pose();
}

void Animator::OnDisable() {
  if (IsShown()) return;  // only switched off: it will go on from here
  Enter(0);
  // Cleared along with the state, so that setting true after the object returns counts as a change
  // and plays.
  for (Parameter& parameter : parameters_) parameter.value = false;
}

void Animator::OnAnimate() {
  if (finished_) return;
  const State& state = states_[current_];
  // Time is added before the pace test, so an ambient state skips poses but loses no time.
  elapsed_ += static_cast<double>(Time().delta()) * speed;
  if (!Paced(state.pace)) return;
  Pose();

  const unsigned entry = entries_;
  // A cue at 0.5 of a 2 s state is due at 1 s. A long frame may pass several cues, and they fire
  // in order.
  while (next_cue_ < state.cues.size() &&
         state.cues[next_cue_].at * state.seconds <= elapsed_ + kSlack) {
    // The index moves on before the cue runs, so if the cue enters a state, the zero set by Enter
    // stays.
    state.cues[next_cue_++].fire();
    // After a change, `state` is the old one while elapsed_ belongs to the new, so the end test
    // below must not run.
    if (entries_ != entry) return;
  }

  if (elapsed_ + kSlack < state.seconds) return;
  if (state.loop) {
    // Keeps the excess, so 1.25 s in a 1 s loop goes on from 0.25. The slack can let a loop end
    // just short of its length, and the max turns that small negative remainder into zero.
    elapsed_ = std::fmod(std::max(elapsed_ - state.seconds, 0.0), state.seconds);
    next_cue_ = 0;
  } else if (state.next.empty()) {
    finished_ = true;
  } else {
    Play(state.next);
  }
}

}  // namespace drovik
