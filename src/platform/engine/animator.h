#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace drovik {

// Plays one of several named states. The scene says what each looks like; the game switches between
// them by name, trigger or boolean. It begins in the state added first, returns to it whenever its
// object is hidden, and stands still while it is not enabled.
class Animator final : public Component {
 public:
  // When a state poses, and reaches its cues: every frame, or only in the steps of ambient motion.
  enum class Pace : std::uint8_t { EveryFrame, Ambient, SlowAmbient };

  struct Cue {
    float at;  // progress, from 0 to 1
    std::function<void()> fire;
  };
  struct State {
    std::string name;
    float seconds = 1;
    bool loop = false;
    Pace pace = Pace::EveryFrame;
    // Poses the objects for a progress from 0 to 1. It may be empty.
    std::function<void(float)> pose;
    std::vector<Cue> cues;  // the animation's events, in rising order
    // The state that follows one that does not loop; with none it holds its last pose.
    std::string next;
  };

  float speed = 1;

  void AddState(State state) { states_.push_back(std::move(state)); }
  // Setting `trigger` plays `state` from its start.
  void AddTrigger(std::string trigger, std::string state);
  // Setting `boolean` to a new value plays the matching state.
  void AddBool(std::string boolean, std::string when_true, std::string when_false);

  void Play(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view boolean, bool value);
  std::string_view state() const { return states_[current_].name; }

 private:
  struct Parameter {
    std::string name;
    std::string when_true;
    std::string when_false;
    bool value = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void Enter(std::size_t state);
  void Pose() const;
  Parameter* FindParameter(std::string_view name);

  std::vector<State> states_;
  std::vector<Parameter> parameters_;
  std::size_t current_ = 0;
  std::size_t next_cue_ = 0;
  double elapsed_ = 0;
  unsigned entries_ = 0;  // lets a step notice that a cue has changed the state
  bool finished_ = false;
};

}  // namespace drovik
