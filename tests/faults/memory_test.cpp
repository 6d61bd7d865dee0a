#include <malloc.h>

#include "core/ui/main_menu_entry.h"
#include "faults/monkey.h"
#include "support/late_game.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace drovik {
namespace {

std::size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

class FaultsOfMemory : public MonkeyJourney {
 protected:
  void VisitEveryMenu() {
    for (int entry = 0; entry < kMenuCount; ++entry) {
      Tap("OnClickMainMenuBtn:" + NameOf(static_cast<eMainMenu>(entry)));
      Wait(0.3);
      FindTheWayOut(true);
    }
    analytics.events.clear();
  }

  // The first rounds fill the caches. What the later ones add is in bytes a round.
  double GrowthOf(const std::function<void()>& round) {
    constexpr int kRounds = 6;
    Prepare(1, LateGame());
    Start();
    for (int i = 0; i < 3; ++i) round();
    const auto before = static_cast<double>(HeapInUse());
    for (int i = 0; i < kRounds; ++i) round();
    const double growth = (static_cast<double>(HeapInUse()) - before) / kRounds;
    std::cout << "The heap of " << before << " bytes grew by " << growth << " a round.\n";
    return growth;
  }
};

// A scene takes megabytes and a popup tens of kilobytes; texts that get longer take far less.
constexpr double kMostGrowth = 4096;

TEST_F(FaultsOfMemory, ReloadsLeaveNothingBehind) {
  EXPECT_LT(GrowthOf([this] {
              VisitEveryMenu();
              ReloadScene();
              Wait(0.1);
            }),
            kMostGrowth);
}

TEST_F(FaultsOfMemory, ClosedWindowsLeaveNothingBehind) {
  EXPECT_LT(GrowthOf([this] { VisitEveryMenu(); }), kMostGrowth);
}

}  // namespace
}  // namespace drovik
