#include "platform/engine/animator.h"
#include "platform/probe.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"

namespace drovik {
namespace {

using LifeCycle = Bare;

Routine LogEachFrame(std::string& log) {
  for (;;) {
    co_await NextFrame();
    log += "routine ";
  }
}

TEST_F(LifeCycle, ALoadCreatesEverythingInTheStatedOrderBeforeAnyStart) {
  Start([this](Object& root) {
    root.AddChild("a").Add<Probe>(log);
    root.AddChild("first").Add<Probe>(log).SetCreationOrder(-1);
    Object& hidden = root.AddChild("hidden");
    hidden.AddChild("never").Add<Probe>(log);
    hidden.Hide();
  });
  EXPECT_EQ(TakeLog(), "first.create first.enable a.create a.enable first.start a.start ");
}

TEST_F(LifeCycle, ACreationStepMayShowAndHideWhatIsNotYetCreated) {
  Start([this](Object& root) {
    Probe& loader = root.AddChild("loader").Add<Probe>(log);
    Object& lock = root.AddChild("lock").Add<Probe>(log).object();
    Object& prize = root.AddChild("prize").Add<Probe>(log).object();
    prize.Hide();
    loader.on_create = [&lock, &prize] {
      lock.Hide();
      prize.Show();
    };
  });
  EXPECT_EQ(TakeLog(),
            "loader.create prize.create prize.enable loader.enable prize.start loader.start ");
}

TEST_F(LifeCycle, AncestorsDecideWhatIsShownAndHiddenThingsDoNotStep) {
  Start([this](Object& root) { root.AddChild("parent").AddChild("c").Add<Probe>(log); });
  Object& parent = *SceneRoot().Find("parent");
  parent.Find("c")->Get<Probe>()->logs_frames = true;
  log.clear();

  parent.Hide();
  Frames(3);
  EXPECT_EQ(TakeLog(), "c.disable ");
  parent.Show();
  Frames(1);
  EXPECT_EQ(TakeLog(), "c.enable c.physics c.frame c.late ");
}

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
  StartEmpty();
  Probe& probe = SpawnProbe("p");
  Probe& doomed = SpawnProbe("d");
  probe.logs_frames = true;
  probe.object().size = {100, 100};
  probe.object().Add<Button>().pressed.Add(probe, [&] {
    log += "input ";
    doomed.object().Destroy();
  });
  probe.object().Add<Animator>().AddState({.cues = {{0, [&] { log += "animator "; }}}});
  SceneRoot().Spawn("new", [this](Object& o) { o.Add<Probe>(log); });
  probe.CallAfter(0, [&] { log += "call "; });
  probe.StartRoutine(LogEachFrame(log));
  tween::Run(probe, 0, [&](float) { log += "tween "; });
  log.clear();

  player().engine().input().PointerDown(0, kCanvas.middle());
  player().engine().Frame(0.02);
  EXPECT_EQ(
      TakeLog(),
      "input d.disable p.physics new.start p.frame call routine animator tween p.late d.destroy ");
}

TEST_F(LifeCycle, AFrameEndsWithTheReloadAndThenTheCommit) {
  StartEmpty();
  Probe& probe = SpawnProbe("p");
  Wait(1);
  const int commits = storage.commits;
  probe.on_disable = [&] { log += "commits:" + std::to_string(storage.commits - commits) + " "; };
  PlainStore().SetInt("a", 1);
  PlainStore().Flush();
  ReloadScene();

  player().engine().Frame(0.02);
  EXPECT_EQ(TakeLog(), "p.disable commits:0 p.destroy ");
  EXPECT_EQ(storage.commits - commits, 1);
  EXPECT_EQ(storage.values.size(), 1U);
}

TEST_F(LifeCycle, WhatIsSetBeforeAComponentIsFirstShownHoldsWhenItIs) {
  Start([](Object& root) {
    Object& hidden = root.AddChild("hidden");
    Toggle& toggle = hidden.AddChild("toggle").Add<Toggle>();
    toggle.mark = toggle.object().AddChild("mark");
    Slider& slider = hidden.AddChild("slider").Add<Slider>();
    slider.bar = slider.object().Add<Image>(Slab{});
    hidden.Hide();
  });
  Object& hidden = *SceneRoot().Find("hidden");
  hidden.Find("toggle")->Get<Toggle>()->SetOn(true);
  hidden.Find("slider")->Get<Slider>()->SetValue(0.25f);

  hidden.Show();
  Frames(1);
  EXPECT_TRUE(hidden.Find("toggle")->Find("mark")->IsShown());
  EXPECT_FLOAT_EQ(hidden.Find("slider")->Get<Image>()->fill, 0.25f);
}

struct Manager final : Component, Single<Manager> {
  void OnCreate() override { ClaimSlot(*this); }
};

TEST_F(LifeCycle, NothingReachesADestroyedTarget) {
  StartEmpty();
  Probe& probe = SpawnProbe("p");
  const Ref<Probe> handle = probe;
  const auto ghost = [this](auto...) { log += "ghost "; };
  Event<> event;
  event.Add(probe, ghost);
  probe.CallAfter(0.1, ghost);
  tween::Move(probe.object(), {}, 0.1f).OnComplete(ghost);
  games.SignIn(probe.WhileAlive(ghost));

  probe.object().Destroy();
  Wait(1);
  event.Raise();
  EXPECT_FALSE(handle);
  EXPECT_EQ(TakeLog(), "p.disable p.destroy ");
}

TEST_F(LifeCycle, AReloadReplacesTheSceneAndKeepsTheRunState) {
  struct Loads {
    int count = 0;
  };
  Start([this](Object& root) {
    root.AddChild("p").Add<Probe>(log);
    root.Add<Manager>();
    ++RunState<Loads>().count;
  });
  const Ref<Manager> old = Manager::Instance();
  log.clear();

  ReloadScene();
  Frames(1);
  EXPECT_EQ(TakeLog(), "p.disable p.destroy p.create p.enable p.start ");
  EXPECT_FALSE(old);
  EXPECT_TRUE(Manager::Instance());
  EXPECT_EQ(RunState<Loads>().count, 2);
  Restart();
  EXPECT_EQ(RunState<Loads>().count, 1);
}

TEST_F(LifeCycle, UnwiredReferencesAndMissingResourcesAreReported) {
  struct Wired final : Component {
    Wire<Object> parts[2];
  };
  StartEmpty();
  SceneResources().Register("Popups/Half", [](Object& o) { o.Add<Wired>().parts[0] = o; });

  EXPECT_EQ(SceneResources().Spawn("Popups/Half", SceneRoot())->name(), "Half");
  EXPECT_EQ(SceneResources().Spawn("Popups/None", SceneRoot()), nullptr);
  const std::vector<std::string> problems = player().TakeProblems();
  ASSERT_EQ(problems.size(), 2U);
  EXPECT_TRUE(problems[0].starts_with("unwired reference: wire 2 of"));
  EXPECT_EQ(problems[1], "missing resource: Popups/None");
}

TEST_F(LifeCycle, AContactIsToldOnceAndOnlyWhereThereIsATag) {
  Start([this](Object& root) {
    for (const char* name : {"coin", "twin", "icon"}) {
      Object& object = root.AddChild(name, {0, 0, 10, 10});
      object.Add<Probe>(log);
      object.Add<Collider>();
    }
    root.Find("icon")->tag = "Icon";
    root.Find("icon")->position = {100, 0};
  });
  log.clear();
  Wait(0.1);
  EXPECT_EQ(TakeLog(), "");
  SceneRoot().Find("coin")->position = {95, 0};
  Wait(0.1);
  EXPECT_EQ(TakeLog(), "coin.icon icon.coin ");
}

TEST_F(LifeCycle, AChildHiddenByItsParentsDisableStepIsDisabledToo) {
  StartEmpty();
  Probe& parent = SpawnProbe("parent");
  Object& child = parent.object().Spawn("child", [this](Object& o) { o.Add<Probe>(log); });
  parent.on_disable = [&child] { child.Hide(); };
  TakeLog();

  parent.Hide();
  EXPECT_EQ(TakeLog(), "parent.disable child.disable ");
}

}  // namespace
}  // namespace drovik
