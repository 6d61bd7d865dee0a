#include "probes/each_frame.h"

#include <SDL.h>
#include <dlfcn.h>

// The frame loop asks for events after every frame, until there are none left.
int SDL_PollEvent(SDL_Event* event) {
  static auto* const poll =
      reinterpret_cast<decltype(SDL_PollEvent)*>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  const int pending = poll(event);
  if (!pending) {
    static const drovik::Routine routine = ProbeRoutine();
    if (!routine.handle().done()) routine.handle().resume();
  }
  return pending;
}
