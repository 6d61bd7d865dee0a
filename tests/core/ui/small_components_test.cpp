#include <vector>

#include "core/ui/camera_shake.h"
#include "core/ui/move_up_down.h"
#include "core/ui/tween_move.h"
#include "support/journey.h"

namespace drovik {
namespace {

class SmallComponents : public Journey {
 protected:
  // Starts a scene of one object, away from the middle, with a T on it.
  template <typename T>
  T& StartWith() {
    Start([](Object& root) { root.AddChild("Thing", {10, 20, 4, 4}).Add<T>(); });
    return *SceneRoot().GetAll<T>().front();
  }
};

TEST_F(SmallComponents, AShakeSwingsEverLessAndEndsWhereItBegan) {
  auto& shake = StartWith<CameraShake>();
  shake.PlayShake(0.7f, 3);
  for (const float swing : {2.f, -1.95f, 1.9f, -1.85f}) {
    EXPECT_NEAR(shake.object().position.x, 10 + 3 * swing, 1e-3);
    Wait(0.05);
  }
  Wait(0.45);
  EXPECT_NE(shake.object().position.x, 10) << "the fourteenth step";
  Wait(0.05);
  EXPECT_EQ(shake.object().position, (Vec2{10, 20}));
}

TEST_F(SmallComponents, ATweenMoveArrivesOnTimeInEveryMode) {
  using enum TweenMove::eMoveType;
  for (const auto type : {RecTransform, Transform, CharController, NavMeshAgent, Scale}) {
    auto& move = StartWith<TweenMove>();
    const auto moved = [&] {
      const Object& object = move.object();
      return type == RecTransform ? object.position
             : type == Scale      ? object.scale
                                  : object.WorldPosition();
    };
    move.mType = type;
    move.mTo = {60, 30};
    move.mDuration = 0.5f;
    move.StartMove();
    Wait(0.1);
    move.StartMove();  // takes over, and begins again
    Wait(0.25);
    EXPECT_NEAR(moved().x, 32, 0.1);
    Wait(0.3);
    EXPECT_EQ(moved(), move.mTo);
  }
}

TEST_F(SmallComponents, ABobbingObjectTurnsAtEachReversal) {
  Start([](Object& root) {
    for (const float y : {-20.f, 20.f}) {
      Object& limit = root.AddChild("Limit", {0, y, 10, 10});
      limit.tag = "Reversal";
      limit.Add<Collider>();
    }
    Object& thing = root.AddChild("Thing", {0, 0, 4, 4});
    thing.Add<Collider>();
    thing.Add<MoveUpDown>();
  });
  std::vector<float> heights;
  for (int frame = 0; frame < 300; ++frame) {
    player().Step();
    heights.push_back(SceneRoot().Find("Thing")->position.y);
  }
  EXPECT_NEAR(std::ranges::min(heights), -14, 1.5);
  EXPECT_NEAR(std::ranges::max(heights), 14, 1.5);
}

}  // namespace
}  // namespace drovik
