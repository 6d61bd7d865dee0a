#include "hosts/desktop/window_input.h"

#include "support/journey.h"

namespace drovik {
namespace {

using WindowInputTest = Journey;

TEST_F(WindowInputTest, ClicksLandOnTheCanvasOfAWideWindowAndNotBesideIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const SdlSubsystem video = StartVideo();
  const Window window(video, "");
  SDL_SetWindowSize(SDL_RenderGetWindow(window.renderer()), 900, 512);
  Start([](Object&) {});
  Input& input = player().engine().input();
  const auto click = [&](Uint8 button, int x, int y) {
    for (const bool down : {true, false}) {
      const SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                       .button = button,
                                       .state = down ? Uint8{SDL_PRESSED} : Uint8{SDL_RELEASED},
                                       .x = x,
                                       .y = y}};
      ForwardInput(event, window, input);
    }
  };

  click(SDL_BUTTON_LEFT, 100, 100);
  click(SDL_BUTTON_RIGHT, 450, 100);
  click(SDL_BUTTON_LEFT, 350, 12);
  player().Step();

  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_NEAR(input.touches()[0].position.x, 100, 0.01);
  EXPECT_NEAR(input.touches()[0].position.y, 1000, 0.01);
}

}  // namespace
}  // namespace drovik
