#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/tween.h"
#include "platform/ports/draw_list.h"
#include "platform/ports/ports.h"
#include "platform/text/localization.h"

namespace drovik {

// Runs one scene on a host's ports. A host feeds it input, calls Frame and draws what Draw lists.
// Only one exists at a time; the game reaches it through the functions of services.h.
class Engine final {
 public:
  // How the first load of the scene is run. A reload always runs at once, inside a frame.
  enum class Loading { kAtOnce, kInPieces };

  // Loads the stores, then the scene: `build_scene` fills its root, now and on every reload. In
  // pieces, only the build itself runs now; the host then calls ContinueLoad until it gives true,
  // and runs no frame before.
  Engine(const Ports& ports, Template build_scene, Loading loading = Loading::kAtOnce);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  // Runs one piece of a load in pieces; true once the scene is whole and started.
  bool ContinueLoad();
  // `elapsed` is the real time since the last frame, in seconds.
  void Frame(double elapsed);
  // Replaces the contents of `list` with the picture of the last frame.
  void Draw(DrawList& list) const;
  // The host calls these between frames. Both tell the scene, then commit the stores at once.
  void GoToBackground();
  void Quit();

  void RequestReload() { reload_requested_ = true; }
  void RequestQuit() { quit_requested_ = true; }
  // The host is to call Quit and stop.
  bool quit_requested() const { return quit_requested_; }
  // How often the host is to call Frame, per second.
  int target_frame_rate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int rate) { target_frame_rate_ = rate; }

  // Faults in the content: a missing term, an unwired reference, a text that does not fit.
  void ReportProblem(std::string problem);
  std::vector<std::string> TakeProblems();

  const Ports& ports() const { return ports_; }
  GameTime& time() { return time_; }
  Input& input() { return input_; }
  Preferences& preferences() { return preferences_; }
  RandomNumbers& random() { return random_; }
  Localization& localization() { return localization_; }
  Resources& resources() { return resources_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Contacts& contacts() { return contacts_; }
  Scene& scene() { return scene_; }
  std::any& run_state(const void* key) { return run_state_[key]; }

 private:
  void ClearForLoad();
  void LoadScene();

  Ports ports_;
  Template build_scene_;
  GameTime time_;
  Input input_;
  Preferences preferences_;
  RandomNumbers random_;
  Localization localization_;
  Resources resources_;
  Scheduler scheduler_;
  Tweens tweens_;
  Contacts contacts_;
  Scene scene_;
  std::map<const void*, std::any> run_state_;
  std::vector<std::string> problems_;
  int target_frame_rate_ = 60;
  bool reload_requested_ = false;
  bool quit_requested_ = false;
  bool load_committed_ = false;
};

}  // namespace drovik
