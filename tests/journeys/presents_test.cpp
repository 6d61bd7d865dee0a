#include "core/game_manager.h"
#include "core/ui/messages.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using Presents = Journey;

constexpr const char* kUnwrap = "PresentOffer/Card/OnClickGetPresent";

TEST_F(Presents, TheSeasonalPresentPaysOnceWhateverTheAnswer) {
  for (const bool good : {true, false}) {
    SeedPlain("evt_2015xmas_present", 0);
    Start();
    const int golden = Game().click->GoldMana();
    Tap("OnClickConnectReward");  // which goes first
    Wait(4.5);
    Tap(kUnwrap);
    Tap(good ? "PresentQuestion/Panel/OnClickYes" : "PresentQuestion/Panel/OnClickNo");
    if (!good) Tap("PresentReply/Panel/OnClickConfirm");
    EXPECT_TRUE(IsShown("PresentThanks") && !IsShown("PresentOffer"));
    Wait(2.1);
    EXPECT_FALSE(IsShown("PresentThanks"));

    Kill();
    Start();
    EXPECT_EQ(Game().click->GoldMana(), golden + 5);
    EXPECT_FALSE(IsShown("PresentOffer"));
    Kill();
  }
}

// The offline reward, the present and the start notice come one at a time, each in front.
TEST_F(Presents, AFirstStartOffersThePresentInItsTurnUntilItIsTaken) {
  Start();
  Wait(0.5);
  EXPECT_TRUE(CanPress("OnClickConnectReward"));
  EXPECT_FALSE(IsShown("PresentOffer/Card") || IsShown("StartNotice/Card"));
  Tap("OnClickConnectReward");
  Wait(4.5);
  EXPECT_TRUE(CanPress(kUnwrap));
  EXPECT_FALSE(IsShown("StartNotice/Card"));

  Restart();
  Tap("OnClickConnectReward");
  Wait(4.5);
  EXPECT_TRUE(CanPress(kUnwrap));
  Tap(kUnwrap);
  EXPECT_FALSE(IsShown("StartNotice/Card"));
  Tap("PresentQuestion/Panel/OnClickYes");
  Wait(2.5);
  EXPECT_TRUE(CanPress("StartNotice/Card/OnClickClose"));
}

TEST_F(Presents, TheSevenCardsPayOnlyAfterTheLast) {
  Start();
  const int mana = Game().click->Mana();
  Tap("StartEvent");
  Tap("OnClickNext:1");
  Back();
  EXPECT_FALSE(Messages::Instance()->HasActiveWin());

  Tap("StartEvent");
  for (int card = 1; card <= 7; ++card) {
    EXPECT_EQ(Game().click->Mana(), mana);
    Tap(Key("OnClickNext:", card));
  }
  EXPECT_FALSE(Messages::Instance()->HasActiveWin() || IsShown("StartEvent"));
  Restart();
  EXPECT_EQ(Game().click->Mana(), mana + 100);
  EXPECT_FALSE(IsShown("StartEvent"));
}

}  // namespace
}  // namespace drovik
