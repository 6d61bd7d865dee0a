#include "platform/engine/scene.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <typeinfo>

#include "platform/engine/graphic.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

void ReportUnwired(const Component& component, const std::vector<const WireEnd*>& wires) {
  for (std::size_t i = 0; i < wires.size(); ++i) {
    if (wires[i]->wired()) continue;
    ReportProblem("unwired reference: wire " + std::to_string(i + 1) + " of " +
                  typeid(component).name() + " on " + component.object().Path());
  }
}

void DrawTree(const Object& object, Pen pen, DrawList& list) {
  pen.alpha *= object.alpha;
  if (pen.alpha <= 0) return;
  pen.transform = pen.transform * object.LocalTransform();
  const Graphic* graphic = object.graphic();
  if (graphic && graphic->active() && graphic->color.a > 0 &&
      pen.transform.Bounds(object.box()).Overlaps(pen.clip)) {
    graphic->Draw(pen, list);
  }
  if (object.clips) {
    pen.clip = pen.clip.Intersection(pen.transform.Bounds(object.box()));
    if (pen.clip.empty()) return;
  }
  for (const auto& child : object.children()) {
    if (child->IsShown()) DrawTree(*child, pen, list);
  }
}

}  // namespace

void Scene::Load(const Template& build) {
  BeginLoad(build);
  while (!ContinueLoad()) {
  }
}

void Scene::BeginLoad(const Template& build) {
  root_.reset(new Object("Scene", nullptr));
  root_->position = kCanvas.middle();
  root_->size = kCanvas.size();
  // The build stays under way until its last step, so that nothing comes to life before.
  ++builds_under_way_;
  building_ = true;
  build(*root_);
}

bool Scene::ContinueLoad() {
  if (!build_steps_.empty()) {
    RunNextBuildStep();
    return false;
  }
  if (std::exchange(building_, false)) --builds_under_way_;
  // As in RunStarts, what a round of start steps adds is created once the round is over.
  if (next_start_ == starting_.size()) {
    if (next_creation_ == creating_.size() && !newcomers_.empty()) {
      creating_ = TakeNewcomers();
      next_creation_ = 0;
    }
    if (next_creation_ < creating_.size()) {
      creating_[next_creation_++]->Sync();
      return false;
    }
    if (unstarted_.empty()) return true;
    starting_ = std::exchange(unstarted_, {});
    next_start_ = 0;
  }
  StartIfDue(starting_[next_start_++]);
  return false;
}

bool Scene::DrawNextLayerAhead() {
  const auto layers = root_->children();
  if (next_layer_ == layers.size()) return true;
  const Object& layer = *layers[next_layer_++];
  if (layer.IsShown()) {
    DrawList picture;
    DrawTree(layer, {.transform = root_->LocalTransform(), .alpha = root_->alpha}, picture);
  }
  return false;
}

void Scene::Unload() {
  if (!root_) return;
  root_->Hide();
  RunDestroySteps(*root_);
  root_.reset();
  newcomers_.clear();
  unstarted_.clear();
  stepping_ = {};
  doomed_.clear();
  build_steps_.clear();
  building_ = false;
  creating_.clear();
  next_creation_ = 0;
  starting_.clear();
  next_start_ = 0;
  next_layer_ = 0;
}

void Scene::Build(Object& object, const Template& build) {
  ++builds_under_way_;
  build(object);
  // Only a scene's load spreads the steps that its build queues.
  while (!building_ && !build_steps_.empty()) RunNextBuildStep();
  if (--builds_under_way_ == 0) AdmitNewcomers();
}

void Scene::RunNextBuildStep() {
  const std::function<void()> step = std::move(build_steps_.front());
  build_steps_.pop_front();
  // What a step queues comes right after it, as if the step had run it at its end.
  std::deque<std::function<void()>> later = std::exchange(build_steps_, {});
  step();
  std::ranges::move(later, std::back_inserter(build_steps_));
}

void Scene::AddNewcomer(Component& component, std::vector<const WireEnd*> wires) {
  newcomers_.push_back({component, std::move(wires)});
}

// Gives the components added since the last call, in the order of their creation steps. All of
// them are complete before any is created, since a creation step may show another.
std::vector<Component*> Scene::TakeNewcomers() {
  std::vector<Component*> batch;
  for (const Newcomer& newcomer : std::exchange(newcomers_, {})) {
    if (!newcomer.component) continue;
    ReportUnwired(*newcomer.component, newcomer.wires);
    newcomer.component->complete_ = true;
    batch.push_back(newcomer.component.get());
  }
  std::ranges::stable_sort(batch, {}, &Component::creation_order_);
  return batch;
}

void Scene::AdmitNewcomers() {
  // Creation steps may add components in their turn.
  while (!newcomers_.empty()) {
    for (Component* component : TakeNewcomers()) component->Sync();
  }
}

void Scene::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(component);
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (component.declined_[step] || std::exchange(component.listed_[step], true)) continue;
    stepping_[step].emplace_back(component);
  }
}

void Scene::RunStarts() {
  for (AdmitNewcomers(); !unstarted_.empty(); AdmitNewcomers()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) StartIfDue(component);
  }
}

void Scene::StartIfDue(const Ref<Component>& component) {
  if (component && component->active_ && !std::exchange(component->started_, true)) {
    component->OnStart();
  }
}

void Scene::Run(Component::Step step, Hook hook) {
  auto& list = stepping_[step];
  // A step may enlist more components, which lengthens the list; those wait for the next round.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].get();
    if (component && component->active_ && component->started_) (component->*hook)();
  }
  std::erase_if(list, [step](const Ref<Component>& component) {
    if (!component) return true;
    component->listed_[step] = component->active_ && !component->declined_[step];
    return !component->listed_[step];
  });
}

void Scene::RunDestroySteps(Object& object) {
  object.Visit([](Object& part) {
    for (const auto& component : part.components_) {
      if (std::exchange(component->created_, false)) component->OnDestroy();
    }
  });
}

void Scene::RunDestructions() {
  while (!doomed_.empty()) {
    for (const Ref<Object>& doomed : std::exchange(doomed_, {})) {
      Object* object = doomed.get();
      if (!object) continue;  // it went with an ancestor
      RunDestroySteps(*object);
      std::erase_if(object->parent_->children_,
                    [object](const auto& sibling) { return sibling.get() == object; });
    }
  }
}

void Scene::Notify(Hook hook) {
  root_->Visit([hook](Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& component = *object.components_[i];
      if (component.active_) (component.*hook)();
    }
  });
}

void Scene::Draw(DrawList& list) const {
  list.clear();
  DrawTree(*root_, {}, list);
}

}  // namespace drovik
