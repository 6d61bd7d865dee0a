#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/collider.h"
#include "support/journey.h"

namespace drovik {

// Writes each of its life-cycle steps into a log, as "name.step ".
class Probe final : public Component {
 public:
  explicit Probe(std::string& log) : log_(log) {}

  std::function<void()> on_create;
  std::function<void()> on_start;
  std::function<void()> on_disable;
  bool logs_frames = false;

 private:
  void Note(const char* step) { log_.append(object().name()).append(".").append(step).append(" "); }
  void NoteFrame(const char* step) {
    if (logs_frames) Note(step);
  }

  void OnCreate() override {
    Note("create");
    if (on_create) on_create();
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override {
    Note("start");
    if (on_start) on_start();
  }
  void OnPhysics() override { NoteFrame("physics"); }
  void OnFrame() override { NoteFrame("frame"); }
  void OnLateFrame() override { NoteFrame("late"); }
  void OnContact(Collider& other) override { Note(other.object().name().c_str()); }
  void OnDisable() override {
    Note("disable");
    if (on_disable) on_disable();
  }
  void OnDestroy() override { Note("destroy"); }

  std::string& log_;
};

// Outlives the scene, whose last steps still write to it.
struct StepLog {
  std::string log;
};

// A test of the engine, on a scene that it builds itself.
class Bare : protected StepLog, public Journey {
 protected:
  void StartEmpty() {
    Start([](Object&) {});
  }
  // A live probe on a new child of the root. The log starts afresh.
  Probe& SpawnProbe(std::string name) {
    Object& object = SceneRoot().Spawn(std::move(name), [this](Object& o) { o.Add<Probe>(log); });
    player().Step();
    log.clear();
    return *object.Get<Probe>();
  }
  std::string TakeLog() { return std::exchange(log, {}); }
  void Frames(int count) { player().Wait(count / 60.0); }
};

}  // namespace drovik
