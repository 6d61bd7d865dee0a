#include "hosts/common/frame_pacer.h"

#include <gtest/gtest.h>

#include <functional>

namespace drovik {
namespace {

// Which frames change the picture, given the frame's time.
using Picture = std::function<bool(const GameTime&)>;

const Picture kAmbientOnly = [](const GameTime& time) { return time.ambient_step(); };
const Picture kSlowAmbientOnly = [](const GameTime& time) { return time.slow_ambient_step(); };
const Picture kMoving = [](const GameTime&) { return true; };
// A figure that turns over once a second, at the half, besides ambient motion.
const Picture kClock = [](const GameTime& time) {
  const Ticks into_second = time.real_now() % kTicksPerSecond;
  return time.ambient_step() || (into_second >= kTicksPerSecond / 2 &&
                                 into_second < kTicksPerSecond / 2 + kTicksPerSecond / 30);
};

// Frames that come at the rate that the pacer asks for.
struct Loop {
  FramePacer pacer;
  GameTime time;
  int rate = 60;

  // Gives the last rate.
  int Play(double seconds, const Picture& picture, int asked = 60) {
    for (double passed = 0; passed < seconds; passed += 1.0 / rate) {
      time.Advance(1.0 / rate);
      rate = pacer.Rate(time, picture(time), asked);
    }
    return rate;
  }
};

TEST(FramePacer, SlowsWhileOnlyAmbientMotionOrALoneChangeShows) {
  const struct {
    const char* what;
    const Picture& picture;
    double seconds;
    int asked;
    int rate;
  } cases[] = {
      {"ambient motion", kAmbientOnly, 5, 60, FramePacer::kCalmRate},
      {"the slowest ambient motion", kSlowAmbientOnly, 5, 60, FramePacer::kSlowCalmRate},
      {"a clock", kClock, 5, 60, FramePacer::kCalmRate},
      {"a clock, a tenth of a second after it turns over", kClock, 4.6, 60, FramePacer::kCalmRate},
      {"motion", kMoving, 5, 60, 60},
      {"ambient motion in a slow game", kAmbientOnly, 5, 20, 20},
      {"the slowest in a slow game", kSlowAmbientOnly, 5, 20, FramePacer::kSlowCalmRate},
  };
  for (const auto& [what, picture, seconds, asked, rate] : cases) {
    EXPECT_EQ(Loop{}.Play(seconds, picture, asked), rate) << what;
  }
}

TEST(FramePacer, MotionOrATouchBringsTheFullRateBackAtOnce) {
  Loop loop;
  ASSERT_EQ(loop.Play(2, kAmbientOnly), FramePacer::kCalmRate);
  // Two frames at the slow rate hold one between steps.
  EXPECT_EQ(loop.Play(2.0 / FramePacer::kCalmRate, kMoving), 60);
  EXPECT_EQ(loop.Play(0.5, kMoving), 60);
  EXPECT_EQ(loop.Play(1, kAmbientOnly), FramePacer::kCalmRate);

  loop.pacer.Touched();
  loop.time.Advance(1.0 / FramePacer::kCalmRate);
  EXPECT_EQ(loop.pacer.Rate(loop.time, false, 60), 60);
  EXPECT_EQ(loop.Play(1, kAmbientOnly), FramePacer::kCalmRate);
}

// Quicker ambient motion is told from motion, and motion from either, however slow the frames.
TEST(FramePacer, FollowsTheQuickestAmbientMotionThatShows) {
  Loop loop;
  ASSERT_EQ(loop.Play(2, kSlowAmbientOnly), FramePacer::kSlowCalmRate);
  EXPECT_EQ(loop.Play(1, kAmbientOnly), FramePacer::kCalmRate);
  EXPECT_EQ(loop.Play(1, kSlowAmbientOnly), FramePacer::kSlowCalmRate);
  EXPECT_EQ(loop.Play(2.0 / FramePacer::kSlowCalmRate, kMoving), 60);
  EXPECT_EQ(loop.Play(1, kSlowAmbientOnly), FramePacer::kSlowCalmRate);
}

}  // namespace
}  // namespace drovik
