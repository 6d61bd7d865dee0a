// Preloaded into the game, this plays it by touch through every screen while the game draws as it
// always does. It prints "toured" at the end, or else the control that it could not reach.

#include <coroutine>
#include <cstdio>
#include <cstdlib>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "hosts/headless/reach.h"
#include "platform/engine/engine.h"
#include "platform/widgets/scroll_view.h"
#include "probes/each_frame.h"
#include "probes/routes.h"

namespace drovik {
namespace {

// Long enough for a popup to spring open and come to rest.
constexpr int kFramesToLook = 30;
// A duel takes a minute to offer its way out.
constexpr int kMostLooks = 200;
constexpr float kScrollPerFrame = 60;

Object& Root() {
  return Engine::Current().scene().root();
}

// False once all are at their ends.
bool ScrollShownLists() {
  bool moved = false;
  for (const Object* object : AllShown(Root())) {
    auto* list = object->Get<ScrollView>();
    if (!list) continue;
    const float before = list->offset();
    list->ScrollTo(before + kScrollPerFrame);
    moved |= list->offset() > before;
  }
  return moved;
}

bool OnTheStreet() {
  return ReachNamed(Root(), "PlayField", false) &&
         ReachNamed(Root(), "OnClickMainMenuBtn:b_Option", false) &&
         AllShown(Root(), "MenuPopup").empty();
}

[[noreturn]] void GiveUp(const std::string& reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::_Exit(1);
}

Routine Tour() {
  const std::suspend_always next_frame;
  Input& input = Engine::Current().input();
  const std::vector<Route> routes = RoutesToEveryScreen(GameSave().IsGetAllPlanetOpen());
  for (const Route& route : routes) {
    for (const std::string& name : route) {
      std::optional<Vec2> point;
      for (int look = 0; !(point = ReachNamed(Root(), name, true)); ++look) {
        if (look == kMostLooks) GiveUp("no finger can reach " + name);
        for (int frame = 0; frame < kFramesToLook; ++frame) co_await next_frame;
      }
      input.PointerDown(0, *point);
      co_await next_frame;
      input.PointerUp(0, *point);
      for (int frame = 0; frame < kFramesToLook; ++frame) co_await next_frame;
      while (ScrollShownLists()) co_await next_frame;
    }
    for (int look = 0; !OnTheStreet(); ++look) {
      if (look == kMostLooks) GiveUp("no way back from " + route.back());
      input.PressBack();
      for (int frame = 0; frame < kFramesToLook; ++frame) co_await next_frame;
    }
  }
  std::fputs("toured\n", stderr);
}

}  // namespace
}  // namespace drovik

drovik::Routine ProbeRoutine() {
  return drovik::Tour();
}
