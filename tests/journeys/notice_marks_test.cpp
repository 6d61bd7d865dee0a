/*
 * Checks the marks that light on menu entries when there is something to buy, play or look at. The
 * tests change the gold or the progress of the running game directly, then wait half a second for
 * the marks to follow. The last two tests cover what a start does to the marks kept in the store.
 */
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/notice_controller.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class NoticeMarks : public Journey {
 protected:
  bool Marked(const std::string& entry) { return IsShown("OnClickMainMenuBtn:" + entry + "/Mark"); }
  void HoldGold(float gold) {
    Game().click->totalGold = gold;
    Wait(0.5);
  }
};

TEST_F(NoticeMarks, AMarkLightsAtThePriceOfTheFirstItemNotOwned) {
  SeedPlain("counter1", 1);
  // With the first and third buildings owned, the first one missing is the second, at index 1. Its
  // price decides, whatever is owned after it.
  SeedPlain("counter3", 1);
  Start();
  const float price = GameSave().RealEstatePurchaseCosts(1);
  HoldGold(price * 0.99f);
  EXPECT_FALSE(Marked("m_Building"));
  HoldGold(price);
  EXPECT_TRUE(Marked("m_Building"));
  EXPECT_TRUE(Marked("m_Drovik"));
  EXPECT_TRUE(Marked("m_Alba"));
  EXPECT_FALSE(Marked("m_Planet"));

  HoldGold(1e30f);
  GameSave().counter.fill(1);
  // The array was filled directly, so the controller has to be told to look again for the first
  // item not owned.
  NoticeController::Instance()->Rescan(NoticeController::kBuilding);
  Wait(0.5);
  EXPECT_FALSE(Marked("m_Building")) << "nothing is left to buy";
  EXPECT_TRUE(Marked("m_Planet"));
}

TEST_F(NoticeMarks, TheRemodellingEntryShowsItsProgressAndWhetherAStepCanBePlayed) {
  SeedPlain("counter1", 1);
  Start();
  // A step takes a million bricks: 375,000 are 37.5%, and anything above a million stays at 100%.
  // Step 14 lies past the last one, so it shows a plain 100% and no mark.
  const struct {
    int step;
    double bricks;
    const char* text;
    bool marked;
  } cases[] = {
      {0, 375'000, "(37.5%)", true}, {0, 1e300, "(100.0%)", true},
      {1, 1, "(0.0%)", false},  // its building has never been owned
      {7, 0, "(0.0%)", true},        {14, 0, "(100%)", false},
  };
  for (const auto& [step, bricks, text, marked] : cases) {
    Game().d_Remodeling._type = step;
    Game().d_Remodeling._brick = bricks;
    Wait(0.5);
    EXPECT_EQ(TextOf("OnClickMainMenuBtn:m_Remodeling/Progress"), text);
    EXPECT_EQ(Marked("m_Remodeling"), marked) << step;
  }
}

TEST_F(NoticeMarks, OnlyTheFirstStartPointsOutTheInventory) {
  Start();
  EXPECT_TRUE(Marked("b_Inventory"));
  Restart();
  // The mark goes out with the second start even though the inventory was never opened.
  EXPECT_FALSE(Marked("b_Inventory"));
}

TEST_F(NoticeMarks, StartingMarksTheOwnedPlanetsAndKeepsEarlierMarks) {
  SeedPlain("isBoughtPlanet2", 1);
  SeedPlain("Planets4", 1);
  Start();
  EXPECT_EQ(PlainStore().GetInt("Planets2"), 1);
  // The default of -1 tells a stored 0 from a missing key: the start writes 0 for a planet that is
  // not owned. Planets4 keeps its 1 although that planet was not bought.
  EXPECT_EQ(PlainStore().GetInt("Planets3", -1), 0);
  EXPECT_EQ(PlainStore().GetInt("Planets4"), 1);
}

}  // namespace
}  // namespace drovik
