#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/flying_can/flying_ad.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr std::string_view kCan = "FlyingCan/OnClickButton";

using FlyingCan = Journey;

TEST_F(FlyingCan, ComesByItselfAndFliesOffUntapped) {
  Start();
  int seconds = 0;
  for (; seconds <= 301 && !IsShown(kCan); ++seconds) Wait(1);
  EXPECT_GE(seconds, 180);
  ASSERT_TRUE(IsShown(kCan));
  Wait(15);
  EXPECT_FALSE(IsShown(kCan));
}

TEST_F(FlyingCan, PaysAMinuteOrTenOfIncomeRaisedByTheCamera) {
  constexpr float kCamera = 1.5f;
  SeedPlain("count1", 10);
  SeedSecond("antiqueLv11", 50);
  Start();
  const float income = GameSave().GetGoldPerSec();
  for (const auto& [control, seconds] :
       {std::pair{"OnClickGetButton", 60.0f}, {"OnClickAds:8", 600.0f}, {"", 60.0f}}) {
    SCOPED_TRACE(control);
    Game().flyingAd->ActiveFlyingCan();
    Wait(5);
    Tap(kCan);
    Wait(15);
    EXPECT_TRUE(IsShown(kCan)) << "a caught can stays";
    // The amounts shown leave the camera out.
    const std::string shown = PlainText(GoldText(seconds * income));
    EXPECT_TRUE(Shows(shown));

    Game().click->totalGold = 0;
    if (*control) {
      Tap(control);
    } else {
      Back();
    }
    EXPECT_NEAR(Game().click->totalGold, seconds * income * kCamera, income);
    EXPECT_TRUE(Shows(Replace(Tr("U522"), "#", shown)));
    EXPECT_FALSE(IsShown(kCan) || IsShown("FlyingCanReward"));
    Wait(2);
  }
  EXPECT_EQ(analytics.Count("FlyingCan"), 2);
}

TEST_F(FlyingCan, DoesNotTakeOffBehindTheGoblinsOffer) {
  Start();
  Game().ObjMgr().ShowTresure(PrefebList::TgLuckyMsg);
  Game().flyingAd->ActiveFlyingCan();
  EXPECT_FALSE(IsShown(kCan));
  Tap("LuckyMsg/Panel/OnClickClose");
  Game().flyingAd->ActiveFlyingCan();
  EXPECT_TRUE(IsShown(kCan));
}

}  // namespace
}  // namespace drovik
