#include "platform/engine/animator.h"
#include "platform/engine/web_request.h"
#include "platform/probe.h"

namespace drovik {
namespace {

using Timing = Bare;

Routine Count(int& steps, double seconds) {
  for (;;) {
    ++steps;
    co_await Wait(seconds);
  }
}

Routine StopSelf(int& steps, const TaskHandle& self) {
  for (;;) {
    co_await NextFrame();
    ++steps;
    self.Stop();
  }
}

Routine Fetch(std::string url, std::string& result) {
  const WebRequest request(url);
  co_await request.Finished();
  result = request.body().value_or("failed");
}

TEST_F(Timing, SixtyFramesAreOneSecondAndOddFramesDoNotDrift) {
  StartEmpty();
  int steps = 0;
  SpawnProbe("p").StartRoutine(Count(steps, 1));
  EXPECT_EQ(steps, 1);
  Frames(59);
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
  for (int i = 0; i < 1000; ++i) player().engine().Frame(0.07);
  EXPECT_EQ(steps, 72);
}

TEST_F(Timing, ALongFrameIsCappedAndScaleZeroStopsGameTime) {
  StartEmpty();
  player().engine().Frame(10);
  EXPECT_FLOAT_EQ(Time().delta(), 1.0f / 3);

  Probe& probe = SpawnProbe("p");
  int timed = 0;
  int every_frame = 0;
  probe.StartRoutine(Count(timed, 0.1));
  probe.StartRoutine(Count(every_frame, 0));
  probe.CallAfter(0.1, [&] { ++timed; });
  tween::LocalMove(probe.object(), {9, 9}, 0.1f);
  Time().SetScale(0);
  Frames(30);
  EXPECT_EQ(timed, 1);
  EXPECT_EQ(every_frame, 31);
  EXPECT_EQ(probe.object().position, Vec2{});
}

TEST_F(Timing, PhysicsStepsEveryFiftiethOfASecondOfGameTime) {
  StartEmpty();
  Probe& probe = SpawnProbe("p");
  probe.logs_frames = true;
  const auto steps_in = [&](std::initializer_list<double> frames) {
    for (const double seconds : frames) player().engine().Frame(seconds);
    int steps = 0;
    for (std::size_t at = 0; (at = log.find("physics", at)) != std::string::npos; ++at) ++steps;
    log.clear();
    return steps;
  };
  EXPECT_EQ(steps_in({0.1}), 5);
  EXPECT_EQ(steps_in({0.01, 0.01}), 1) << "what is left over counts";
  Time().SetScale(0);
  EXPECT_EQ(steps_in({0.1}), 0);
  Time().SetScale(2);
  EXPECT_EQ(steps_in({0.1}), 10);
}

TEST_F(Timing, HidingEndsRoutinesButNotTimedCalls) {
  StartEmpty();
  Probe& probe = SpawnProbe("p");
  int steps = 0;
  int calls = 0;
  const TaskHandle routine = probe.StartRoutine(Count(steps, 0.1));
  probe.CallEvery(0.5, 1, [&] { ++calls; });
  probe.Hide();
  EXPECT_FALSE(routine.running());
  EXPECT_FALSE(probe.StartRoutine(Count(steps, 0.1)).running());
  Wait(1);
  probe.Show();
  Wait(1);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(calls, 2);
}

TEST_F(Timing, ARoutineCanStopItself) {
  StartEmpty();
  int steps = 0;
  TaskHandle self;
  self = SpawnProbe("p").StartRoutine(StopSelf(steps, self));
  Frames(5);
  EXPECT_EQ(steps, 1);
}

TEST_F(Timing, ARoutineWaitsForTheWebAndMayEndBeforeTheAnswer) {
  StartEmpty();
  web.pages["http://here/"] = "hello";
  web.stalled = true;
  std::string found, lost, abandoned;
  Probe& probe = SpawnProbe("p");
  probe.StartRoutine(Fetch("http://here/", found));
  probe.StartRoutine(Fetch("http://nowhere/", lost));
  probe.StartRoutine(Fetch("http://here/", abandoned)).Stop();
  Wait(1);
  EXPECT_EQ(found, "");
  web.stalled = false;
  Frames(1);
  EXPECT_EQ(found + "," + lost + "," + abandoned, "hello,failed,");
}

TEST_F(Timing, TweensDelayCompleteAndStop) {
  StartEmpty();
  Object& object = SpawnProbe("p").object();
  int completions = 0;
  tween::Jump(object, {400, 512}, 50, 1, 1).Delay(0.5f).OnComplete([&] { ++completions; });
  tween::PunchScale(object, {0.5f, 0.5f}, 0.3f);
  Frames(2);
  EXPECT_GT(object.scale.x, 1);
  Frames(58);
  EXPECT_EQ(object.scale, (Vec2{1, 1}));
  EXPECT_EQ(object.position, (Vec2{50, 50}));
  Wait(0.5);
  EXPECT_EQ(object.position, (Vec2{100, 0}));
  EXPECT_EQ(completions, 1);

  tween::Fade(object, 0, 1).Shape(Ease::Linear).OnComplete([&] { ++completions; });
  Wait(0.5);
  tween::Stop(object);
  Wait(1);
  EXPECT_FLOAT_EQ(object.alpha, 0.5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Timing, AnAnimatorFollowsItsTriggersBooleansAndSpeed) {
  int cues = 0;
  Start([&](Object& root) {
    auto& animator = root.AddChild("a").Add<Animator>();
    animator.AddState({.name = "Idle", .loop = true});
    animator.AddState({.name = "Hit", .cues = {{1, [&] { ++cues; }}}, .next = "Idle"});
    animator.AddState({.name = "Run", .loop = true, .cues = {{0.5f, [&] { ++cues; }}}});
    animator.AddTrigger("Hit", "Hit");
    animator.AddBool("Running", "Run", "Idle");
  });
  Animator& animator = *SceneRoot().Find("a")->Get<Animator>();

  animator.SetTrigger("Hit");
  Frames(59);
  animator.SetEnabled(false);
  Wait(2);
  EXPECT_EQ(cues, 0);
  animator.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(cues, 1);
  EXPECT_EQ(animator.state(), "Idle");

  animator.speed = 4;
  animator.SetBool("Running", true);
  Wait(1);
  EXPECT_EQ(cues, 5);
  animator.Hide();
  animator.Show();
  EXPECT_EQ(animator.state(), "Idle");
}

TEST(RandomNumbers, ASeedRepeatsAndAnIntegerRangeLeavesOutItsTop) {
  RandomNumbers first(7), second(7);
  int counts[3] = {};
  for (int i = 0; i < 3000; ++i) {
    const int value = first.Range(3, 6);
    ASSERT_EQ(value, second.Range(3, 6));
    ASSERT_TRUE(value >= 3 && value < 6);
    ++counts[value - 3];
  }
  for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace drovik
