// The real window on a display server of its own, dragged by its corner while the game plays, as a
// hand does it: a stream of sizes, many of which come while a frame is being drawn. With a window
// manager, a pointer drags the corner of the window's frame; without one, another client asks for
// each size. Once the hand has let go and the size is still, parts are to be shown again, and the
// window is to show what a whole redraw gives.

#include <atomic>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/window_journey.h"

namespace drovik {
namespace {

// Room around the window, which opens at the canvas's own size, for it to grow a little.
constexpr const char* kScreen = "1920x1200x24";
constexpr int kFramesBefore = WindowCanvas::kFramesToSettle + 10;

struct Drag {
  const char* name;
  const Situation* situation;
  bool managed;  // by a window manager, whose frame the pointer drags
  OutsideClient::Point step;
  int moves;  // away from where the corner was, and as many back
  int pause_milliseconds;
  bool shaken;  // back and forth across where the corner was, instead
  // Beside a neighbour that takes every core: sizes come more often in the middle of a frame on a
  // loaded machine.
  bool busy;
};

const Drag kDrags[] = {
    {"ShorterThenTaller", &kNewStreet, true, {0, -5}, 40, 50, false, false},
    {"NarrowerThenWiderQuickly", &kNewStreet, true, {-5, 0}, 40, 10, false, true},
    {"SmallerThenLargerWithAMenuOpen", &kMenuOpen, true, {-5, -5}, 40, 50, false, true},
    {"SmallerThenLargerQuicklyInAFever", &kFever, true, {-5, -5}, 40, 10, false, false},
    {"ShakenInAFever", &kFever, true, {5, 5}, 60, 16, true, true},
    {"AskedShorterThenTaller", &kNewStreet, false, {-3, -5}, 40, 50, false, true},
    {"AskedNarrowerThenWiderQuickly", &kMenuOpen, false, {-5, 0}, 40, 10, false, false},
    {"AskedToShakeInAFever", &kFever, false, {-5, -5}, 60, 10, true, true},
};

void PrintTo(const Drag& drag, std::ostream* out) {
  *out << drag.name;
}

// Where the corner is to be after each move, from where it was.
std::vector<OutsideClient::Point> Path(const Drag& drag) {
  std::vector<OutsideClient::Point> path;
  const auto reach = [&](int steps) { path.push_back({steps * drag.step.x, steps * drag.step.y}); };
  for (int move = 1; move <= drag.moves; ++move) reach(drag.shaken ? move % 2 * 2 - 1 : move);
  if (drag.shaken) reach(0);
  for (int move = drag.moves - 1; !drag.shaken && move >= 0; --move) reach(move);
  return path;
}

// The hand, as a program that plays the whole drag by itself, beside the game's frames.
std::vector<std::string> Hand(const Drag& drag, OutsideClient& outside) {
  const std::string pause = std::to_string(drag.pause_milliseconds / 1000.0);
  std::vector<std::string> script{"xdotool"};
  const auto add = [&script](std::initializer_list<std::string> words) {
    script.insert(script.end(), words);
  };
  if (drag.managed) {
    const OutsideClient::Point corner = outside.FrameCorner();
    add({"mousemove", std::to_string(corner.x), std::to_string(corner.y), "sleep", "0.2",
         "mousedown", "1", "sleep", "0.1"});
    for (const OutsideClient::Point offset : Path(drag)) {
      add({"mousemove", std::to_string(corner.x + offset.x), std::to_string(corner.y + offset.y),
           "sleep", pause});
    }
    add({"mouseup", "1"});
  } else {
    const OutsideClient::Point size = outside.Size();
    for (const OutsideClient::Point offset : Path(drag)) {
      add({"windowsize", std::to_string(outside.window()), std::to_string(size.x + offset.x),
           std::to_string(size.y + offset.y), "sleep", pause});
    }
  }
  return script;
}

// Takes every core for as long as it lives.
class BusyNeighbour final {
 public:
  BusyNeighbour() {
    for (unsigned core = 0; core < std::thread::hardware_concurrency(); ++core) {
      spinners_.emplace_back([this] {
        while (!done_.load(std::memory_order_relaxed)) {
        }
      });
    }
  }
  ~BusyNeighbour() { done_ = true; }
  BusyNeighbour(const BusyNeighbour&) = delete;
  BusyNeighbour& operator=(const BusyNeighbour&) = delete;

 private:
  std::atomic<bool> done_ = false;
  std::vector<std::jthread> spinners_;  // after what they read, to end first
};

class WindowDragsTest : public WindowJourney, public testing::WithParamInterface<Drag> {
 protected:
  void SetUp() override { OpenWindow(kScreen, GetParam().managed); }
};

TEST_P(WindowDragsTest, AfterTheDragTheWindowShowsPartsAndWhatAWholeRedrawGives) {
  const Drag& drag = GetParam();
  Begin(*drag.situation);
  for (int frame = 0; frame < kFramesBefore; ++frame) PlayFrame();
  int changes = 0;  // of the size, between one frame and the next
  {
    std::optional<BusyNeighbour> neighbour;
    if (drag.busy) neighbour.emplace();
    Spawned hand(Hand(drag, outside()));
    for (OutsideClient::Point last = outside().Size(); !hand.Ended();) {
      PlayFrame();
      const OutsideClient::Point size = outside().Size();
      changes += size.x != last.x || size.y != last.y ? 1 : 0;
      last = size;
    }
    ASSERT_EQ(hand.status(), 0) << "the hand failed";
  }
  // Else the hand missed the corner. Frames are slow beside the sanitizers, and a shake may be back
  // where it was at many of them.
  EXPECT_GE(changes, 2) << "the window kept its size";
  const OutsideClient::Point size = outside().Size();
  EXPECT_EQ(Fault({size.x, size.y}), "");
  EXPECT_TRUE(StillInFever()) << "no fever";
}

INSTANTIATE_TEST_SUITE_P(Drags, WindowDragsTest, testing::ValuesIn(kDrags),
                         [](const auto& drag) { return drag.param.name; });

}  // namespace
}  // namespace drovik
