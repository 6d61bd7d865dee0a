/*
 * Owns the run of one scene: it loads it, drives it frame by frame and tears it down. Frame fixes
 * the order in which the parts see each other's changes: clock, services, input, physics, frame
 * steps, routines, animators, tweens, late steps, destructions. A reload comes after all of these,
 * and due preferences are committed last.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <utility>

#include "platform/ports/device.h"
#include "platform/ports/games_service.h"
#include "platform/ports/web.h"

namespace drovik {
namespace {

// In a player's game nobody collects the problems.
constexpr std::size_t kMostProblems = 500;

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Ports& ports, Template build_scene, Loading loading)
    : ports_(ports),
      build_scene_(std::move(build_scene)),
      preferences_(ports.storage),
      random_(ports.device.RandomSeed()),
      localization_(ports.assets, ports.display),
      scheduler_(time_) {
  // Set before the load, because components reach the scene and scheduler through Current while
  // they are being brought to life.
  current = this;
  ClearForLoad();
  if (loading == Loading::kAtOnce) {
    scene_.Load(build_scene_);
  } else {
    scene_.BeginLoad(build_scene_);
  }
}

bool Engine::ContinueLoad() {
  if (!scene_.ContinueLoad()) return false;
  // What the first frame would otherwise do at once comes in pieces of its own: committing what the
  // load stored, and laying out what the first picture shows, a layer at a time.
  if (!std::exchange(load_committed_, true)) {
    // Runs in one call only and returns false, so that the drawing ahead starts in a later piece.
    preferences_.CommitIfDue(time_.real_now());
    return false;
  }
  return scene_.DrawNextLayerAhead();
}

Engine::~Engine() {
  // The scene goes while `current` is still set, since its components may use the engine as they
  // are disabled.
  scene_.Unload();
  scheduler_.Clear();
  current = nullptr;
}

Engine& Engine::Current() {
  return *current;
}

void Engine::ClearForLoad() {
  input_.CancelAll();
  scene_.Unload();
  scheduler_.Clear();
  tweens_.Clear();
  resources_ = {};
  reload_requested_ = false;
  time_.MarkSceneLoad();
}

void Engine::LoadScene() {
  ClearForLoad();
  scene_.Load(build_scene_);
}

void Engine::Frame(double elapsed) {
  time_.Advance(elapsed);
  ports_.web.Poll();
  ports_.games.Poll();
  input_.Dispatch(scene_.root());
  // A step is 1200 ticks and a frame of 1/60 s is 1000, so at normal speed the first such frame
  // takes no step and the next five take one each. A slow frame may take several.
  while (time_.TakePhysicsStep()) {
    scene_.RunPhysics();
    contacts_.Step();
  }
  scene_.RunStarts();
  scene_.RunFrame();
  scheduler_.RunDue();
  scene_.RunAnimators();
  tweens_.Advance(time_.delta_ticks());
  scene_.RunLateFrame();
  scene_.RunDestructions();
  // Waits until the scene's steps are over, so that no component is unloaded while its own
  // callback is running.
  if (reload_requested_) LoadScene();
  preferences_.CommitIfDue(time_.real_now());
}

void Engine::Draw(DrawList& list) const {
  scene_.Draw(list);
}

void Engine::GoToBackground() {
  input_.CancelAll();
  scene_.NotifyBackground();
  preferences_.Commit();
}

void Engine::Quit() {
  scene_.NotifyQuit();
  preferences_.Commit();
}

void Engine::ReportProblem(std::string problem) {
  // Each distinct problem is logged and kept once until the list is taken; at the limit, new ones
  // are dropped.
  if (problems_.size() >= kMostProblems || std::ranges::count(problems_, problem) > 0) return;
  ports_.device.Log(problem);
  problems_.push_back(std::move(problem));
}

std::vector<std::string> Engine::TakeProblems() {
  return std::exchange(problems_, {});
}

}  // namespace drovik
