#include "hosts/common/frame_pacer.h"

#include <gtest/gtest.h>

#include <functional>

namespace drovik {
namespace {

// Which frames change the picture, given the frame's time.
using Picture = std::function<bool(const GameTime&)>;

const Picture kAmbientOnly = [](const GameTime& time) { return time.ambient_step(); };
const Picture kMoving = [](const GameTime&) { return true; };
// A figure that turns over once a second, besides ambient motion.
const Picture kClock = [](const GameTime& time) {
  return time.ambient_step() || time.real_now() % kTicksPerSecond < kTicksPerSecond / 60;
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
    int asked;
    int rate;
  } cases[] = {
      {"ambient motion", kAmbientOnly, 60, FramePacer::kCalmRate},
      {"a clock", kClock, 60, FramePacer::kCalmRate},
      {"motion", kMoving, 60, 60},
      {"ambient motion in a slow game", kAmbientOnly, 20, 20},
  };
  for (const auto& [what, picture, asked, rate] : cases) {
    EXPECT_EQ(Loop{}.Play(5, picture, asked), rate) << what;
  }
}

TEST(FramePacer, MotionOrATouchBringsTheFullRateBackAtOnce) {
  Loop loop;
  ASSERT_EQ(loop.Play(2, kAmbientOnly), FramePacer::kCalmRate);
  // Four frames at the slow rate hold two between steps.
  EXPECT_EQ(loop.Play(4.0 / FramePacer::kCalmRate, kMoving), 60);
  EXPECT_EQ(loop.Play(1, kAmbientOnly), FramePacer::kCalmRate);

  loop.pacer.Touched();
  loop.time.Advance(1.0 / FramePacer::kCalmRate);
  EXPECT_EQ(loop.pacer.Rate(loop.time, false, 60), 60);
  EXPECT_EQ(loop.Play(1, kAmbientOnly), FramePacer::kCalmRate);
}

}  // namespace
}  // namespace drovik
