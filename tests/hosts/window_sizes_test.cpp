// The real window on a display server of its own, resized from outside while the game plays. After
// each size, what the server shows in the window is set beside a whole redraw of the same picture
// at that size.

#include <string>

#include "support/window_journey.h"

namespace drovik {
namespace {

// Room for the largest size below; the window opens at the canvas's own size.
constexpr const char* kScreen = "1400x1200x24";
// As it opened, then grown and shrunk: by a pixel and by much, wider and narrower than the canvas,
// the whole screen, and back.
constexpr WindowJourney::Size kSizes[] = {{600, 1024}, {600, 1025},  {600, 1100}, {700, 1024},
                                          {800, 1024}, {640, 1024},  {500, 900},  {500, 850},
                                          {333, 700},  {1400, 1200}, {599, 1023}, {600, 1024}};

const Situation kSituations[] = {kNewStreet, kMenuOpen, kFever};

class WindowSizesTest : public WindowJourney, public testing::WithParamInterface<Situation> {
 protected:
  void SetUp() override { OpenWindow(kScreen, false); }
};

TEST_P(WindowSizesTest, AtEverySizeTheWindowShowsWhatAWholeRedrawGives) {
  Begin(GetParam());
  std::string faults;
  for (const Size size : kSizes) {
    outside().Resize(size.width, size.height);
    const std::string fault = Fault(size);
    if (!fault.empty()) {
      faults +=
          "\n" + std::to_string(size.width) + " x " + std::to_string(size.height) + ":" + fault;
    }
  }
  EXPECT_EQ(faults, "");
  EXPECT_TRUE(StillInFever()) << "no fever";
}

INSTANTIATE_TEST_SUITE_P(Situations, WindowSizesTest, testing::ValuesIn(kSituations),
                         [](const auto& situation) { return situation.param.name; });

}  // namespace
}  // namespace drovik
