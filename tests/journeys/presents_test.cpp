#include "core/game_manager.h"
#include "core/ui/messages.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using Presents = Journey;

TEST_F(Presents, TheSeasonalPresentPaysOnceWhateverTheAnswer) {
  for (const bool good : {true, false}) {
    SeedPlain("evt_2015xmas_present", 0);
    Start();
    const int golden = Game().click->GoldMana();
    EXPECT_FALSE(IsShown("PresentOffer"));
    Tap("OpenPresent");
    Tap("OnClickGetPresent");
    Tap(good ? "PresentQuestion/Panel/OnClickYes" : "PresentQuestion/Panel/OnClickNo");
    if (!good) Tap("PresentReply/Panel/OnClickConfirm");
    EXPECT_TRUE(IsShown("PresentThanks") && !IsShown("OpenPresent"));
    Wait(2.1);
    EXPECT_FALSE(IsShown("PresentThanks"));

    Kill();
    Start();
    EXPECT_EQ(Game().click->GoldMana(), golden + 5);
    EXPECT_FALSE(IsShown("OpenPresent"));
    Kill();
  }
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
