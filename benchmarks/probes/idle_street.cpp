// Preloaded into a new game, this closes what greets the player, then prints "idle" and leaves the
// street alone.

#include <coroutine>
#include <cstdio>
#include <cstdlib>

#include "hosts/headless/reach.h"
#include "platform/engine/engine.h"
#include "probes/each_frame.h"

namespace drovik {
namespace {

// The offline reward, the present and its question, then the notice about saving, which comes a few
// seconds later.
constexpr const char* kGreetings[] = {"OnClickConnectReward", "OnClickGetPresent", "OnClickYes",
                                      "StartNotice/Card/OnClickClose"};
constexpr int kMostFramesToWait = 20 * 60;
// Long enough for a popup to spring shut.
constexpr int kFramesToClose = 60;

Routine ClearStreet() {
  const std::suspend_always next_frame;
  Input& input = Engine::Current().input();
  for (const char* name : kGreetings) {
    std::optional<Vec2> point;
    for (int frame = 0; !(point = ReachNamed(Engine::Current().scene().root(), name, false));
         ++frame) {
      if (frame == kMostFramesToWait) {
        std::fprintf(stderr, "%s never came\n", name);
        std::_Exit(1);
      }
      co_await next_frame;
    }
    input.PointerDown(0, *point);
    co_await next_frame;
    input.PointerUp(0, *point);
    for (int frame = 0; frame < kFramesToClose; ++frame) co_await next_frame;
  }
  std::fputs("idle\n", stderr);
}

}  // namespace
}  // namespace drovik

drovik::Routine ProbeRoutine() {
  return drovik::ClearStreet();
}
