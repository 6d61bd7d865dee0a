#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ports/draw_list.h"

namespace drovik {

// Owns the objects and runs their components' steps. Only active components are on its lists.
class Scene final {
 public:
  // The root covers the canvas, so its children are placed from the middle of the screen.
  Object& root() const { return *root_; }

  // Runs `build`, then every creation step, then every start step.
  void Load(const Template& build);
  // The same load in pieces, for a host that must keep answering meanwhile. BeginLoad runs `build`;
  // each ContinueLoad then runs one step that the build queued, one creation step or one start
  // step, in the order that Load runs them, and gives true once the scene is whole and started.
  // No frame may run before that.
  void BeginLoad(const Template& build);
  bool ContinueLoad();
  // For a load in pieces, once the scene is whole: draws the next of the root's layers and throws
  // the picture away, so that what the first picture shows is laid out before the first frame,
  // which then has less to do. Gives true, drawing nothing, once every layer has been drawn.
  bool DrawNextLayerAhead();
  // For a scene's build: `step` runs after the build, or after the step that queues it, and before
  // anything in the scene comes to life.
  void AddBuildStep(std::function<void()> step) { build_steps_.push_back(std::move(step)); }
  void Unload();
  // Runs `build` on `object`; what it adds comes to life when the outermost build ends.
  void Build(Object& object, const Template& build);

  void RunStarts();
  void RunPhysics() { Run(Component::kPhysics, &Component::OnPhysics); }
  void RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
  void RunAnimators() { Run(Component::kAnimate, &Component::OnAnimate); }
  void RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }
  void RunDestructions();
  void NotifyBackground() { Notify(&Component::OnBackground); }
  void NotifyQuit() { Notify(&Component::OnQuit); }
  void Draw(DrawList& list) const;

  // For objects and components.
  void AddNewcomer(Component& component, std::vector<const WireEnd*> wires);
  void Enlist(Component& component);
  void QueueDestruction(Object& object) { doomed_.emplace_back(object); }

 private:
  using Hook = void (Component::*)();
  struct Newcomer {
    Ref<Component> component;
    std::vector<const WireEnd*> wires;
  };

  void RunNextBuildStep();
  std::vector<Component*> TakeNewcomers();
  void AdmitNewcomers();
  static void StartIfDue(const Ref<Component>& component);
  void Run(Component::Step step, Hook hook);
  void Notify(Hook hook);
  static void RunDestroySteps(Object& object);

  std::unique_ptr<Object> root_;
  int builds_under_way_ = 0;
  std::vector<Newcomer> newcomers_;
  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, Component::kStepCount> stepping_;
  std::vector<Ref<Object>> doomed_;

  // A load in pieces: what is left of it.
  std::deque<std::function<void()>> build_steps_;
  bool building_ = false;
  std::vector<Component*> creating_;
  std::size_t next_creation_ = 0;
  std::vector<Ref<Component>> starting_;
  std::size_t next_start_ = 0;
  std::size_t next_layer_ = 0;
};

}  // namespace drovik
