#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/simulated_device.h"
#include "platform/engine/engine.h"

namespace drovik {

// A shown text or control.
struct ScreenObject {
  std::string path;
  Rect rect;          // on the canvas
  std::string text;   // without its tags; a control has its caption's
  std::string shown;  // that text as drawn, after any cut
  int lines = 0;      // in which it is drawn
  bool control = false;
  bool pressable = false;  // a finger can reach it, scrolling if need be
};

// Plays a scene as a person would, by touch, on a simulated clock at 60 frames a second. A control
// is named by the end of its path: "PurchaseAlba:3", or "Inventory/Panel/OnClickClose".
class Player final {
 public:
  static constexpr int kFrameRate = 60;

  // Starts the game and runs its first frame. `device` is the one in `ports`.
  Player(const Ports& ports, SimulatedDevice& device, Template build_scene);

  void Step();
  void Wait(double seconds);

  // A touch down, a frame, a touch up, a frame. False, doing nothing, when no finger can reach a
  // control of that name.
  [[nodiscard]] bool Tap(std::string_view name) { return Hold(name, 0); }
  [[nodiscard]] bool Hold(std::string_view name, double seconds);
  void Tap(Vec2 point) { Hold(point, 0); }
  void Hold(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Back();

  bool CanPress(std::string_view name);
  // Scrolls the control into view, and gives a point where a finger would land on it.
  std::optional<Vec2> Reach(std::string_view name);
  // The first shown object whose path ends so.
  Object* FindShown(std::string_view name);
  std::vector<ScreenObject> Screen();

  const DrawList& Draw();
  // What went wrong since the last call, the present picture included.
  std::vector<std::string> TakeProblems();

  Engine& engine() { return engine_; }

 private:
  SimulatedDevice& device_;
  Engine engine_;
  DrawList picture_;
};

}  // namespace drovik
