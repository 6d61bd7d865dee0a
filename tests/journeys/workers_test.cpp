#include "platform/engine/animator.h"
#include "support/shopping.h"
#include "tapping/fever.h"

namespace drovik {
namespace {

class WorkersJourney : public Shopping {
 protected:
  void HoldUntil(int level) {
    // Half a second, then one level every tenth; the release adds the tap's own.
    Hold("PurchaseAlba:0", 0.35 + 0.1 * (level - GameSave().albaLevels[0]));
    ASSERT_EQ(GameSave().albaLevels[0], level);
  }
};

TEST_F(WorkersJourney, HiringTakesExactlyThePrice) {
  SeedPlain("gold", 9999.0f);
  Start();
  Open("m_Alba");
  Tap("PurchaseAlba:0");
  EXPECT_EQ(Gold(), 9999);
  EXPECT_FALSE(IsShown("Hired0"));

  Gold() = 10000;
  Tap("PurchaseAlba:0");
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(IsShown("Hired0"));
  EXPECT_EQ(TextOf("Worker0/Level"), "Stylist Lv1");
  EXPECT_EQ(TextOf("Worker0/Cost"), "10K200\n2/sec -> 6/sec");
  EXPECT_TRUE(Shows("Workers (1/17)"));
}

TEST_F(WorkersJourney, HoldingToLevel30PassesEveryMilestoneForGood) {
  SeedPlain("gold", 1e10f);
  SeedPlain("isCardOn", 1);
  Start();
  Open("m_Alba");
  Tap("PurchaseAlba:0");
  EXPECT_TRUE(IsShown("CardMessage"));
  Back();

  HoldUntil(9);
  EXPECT_EQ(TextOf("Worker0/Next"), "Next: Painter joins");
  EXPECT_FALSE(CanPress("PurchaseAlba:1"));
  Tap("PurchaseAlba:0");
  EXPECT_TRUE(CanPress("PurchaseAlba:1"));

  HoldUntil(19);
  Tap("PurchaseAlba:0");
  Wait(0.3);
  Tap("OnClickCloseBtn");

  HoldUntil(25);
  EXPECT_TRUE(Shows("The Stylist is ready for training!"));
  EXPECT_TRUE(IsShown("OnClickMainMenuBtn:m_Training/Mark"));
  Wait(3);

  HoldUntil(29);
  Tap("PurchaseAlba:0");
  EXPECT_TRUE(IsShown("CardMessage"));
  EXPECT_EQ(analytics.Count("AlbaPurchase_1"), 1);
  EXPECT_EQ(analytics.Count("Alba30Lv_1"), 1);

  Restart();
  EXPECT_TRUE(IsShown("Hired0"));
  Open("m_Alba");
  EXPECT_EQ(TextOf("Worker0/Level"), "Stylist Lv30");
  EXPECT_TRUE(CanPress("PurchaseAlba:1"));
  EXPECT_FALSE(CanPress("PurchaseAlba:2"));
  Open("m_AlbaHappy");
  EXPECT_FALSE(IsShown("Asset0/Lock"));
  EXPECT_TRUE(IsShown("Asset1/Lock"));
}

TEST_F(WorkersJourney, LaterWorkersLackSomeMilestones) {
  SeedPlain("gold", 1e30f);
  SeedRange("count", 1, 16, 24);
  SeedPlain("count17", 9);
  Start();
  Open("m_Alba");
  EXPECT_EQ(TextOf("Worker10/Next"), "Next: training opens");
  EXPECT_EQ(TextOf("Worker11/Next"), "");
  EXPECT_EQ(TextOf("Worker16/Next"), "Next: +5000% per tap");
  EXPECT_FALSE(IsShown("Worker11/Milestone25"));
  EXPECT_FALSE(IsShown("Worker16/Milestone10"));

  Tap("PurchaseAlba:11");
  Tap("PurchaseAlba:16");
  EXPECT_EQ(GameSave().albaLevels[11], 25);
  EXPECT_EQ(GameSave().albaLevels[16], 10);
  EXPECT_FALSE(Shows("ready for training"));
}

TEST_F(WorkersJourney, AMusicianPlaysForTheLengthOfAFever) {
  SeedRange("count", 1, 4, 10);
  Start();
  const auto performers = [] {
    return std::ranges::count_if(Game().click->m_Fever->m_AlbasAnimator,
                                 [](const auto& player) { return player->state() != "Idle"; });
  };
  while (Game().click->_feverType == 0 && !HasFailure()) Tap("PlayField");
  EXPECT_EQ(performers(), 1);
  Wait(3);
  EXPECT_EQ(performers(), 0);
}

}  // namespace
}  // namespace drovik
