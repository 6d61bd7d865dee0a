/*
 * Plays the goose's round through the screen: a countdown, a walk, an egg, and one golden mana for
 * the tap on it. StartWith writes the seconds left and the time of leaving before Start, because
 * the start takes the second off the first.
 */
#include "core/game_manager.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class GooseJourney : public Journey {
 protected:
  void StartWith(float seconds_left, double seconds_away) {
    SeedPlain("GooseTimer", seconds_left);
    SeedPlain("ExitTime", device.Now().AddSeconds(-seconds_away).ToText());
    Start();
    Wait(0.2);
  }
  std::string Countdown() { return TextOf("Goose/Countdown"); }
};

TEST_F(GooseJourney, LaysAnEggThatPaysOnceHoweverOftenItIsTapped) {
  StartWith(3, 0);
  const int golden = Game().click->GoldMana();
  EXPECT_FALSE(CanPress("ClickTarget"));
  Wait(16);
  EXPECT_TRUE(IsShown("Goose/Seated") && !IsShown("Goose/Walking") && !IsShown("Goose/Countdown"));

  Tap("ClickTarget", 5);
  Wait(10);
  EXPECT_EQ(Game().click->GoldMana(), golden + 1);
  EXPECT_FALSE(IsShown("Egg"));
  // The tap begins a new countdown of ten minutes, so a little over 10 seconds later 589 and a
  // fraction remain, shown as 9:49.
  EXPECT_EQ(Countdown(), "9:49");
}

TEST_F(GooseJourney, TheTimeAwayComesOffOnce) {
  StartWith(300, 100);
  // 300 - 100 - 0.2 leaves 199.8 seconds, shown as 3:19. Taking the 100 off again with the second
  // fetch would show 1:38 below.
  EXPECT_EQ(Countdown(), "3:19");
  Tap("OnClickMainMenuBtn:b_Attendence");  // fetches the server time again
  Wait(1);
  EXPECT_EQ(Countdown(), "3:18");

  Restart(400);
  Wait(0.2);
  EXPECT_TRUE(IsShown("Goose/Walking"));
}

// The server's time was fetched when the run began; the minutes played after it are no time away.
TEST_F(GooseJourney, TheNextStartTakesOffTheTimeAwayButNotTheTimePlayed) {
  StartWith(900, 0);
  Wait(200);
  const float left = PlainStore().GetFloat("GooseTimer");
  player().engine().GoToBackground();
  Restart(100);
  Wait(0.2);
  // Counting the 200 seconds played as time away would take off 300.
  EXPECT_NEAR(PlainStore().GetFloat("GooseTimer"), left - 100, 1);
}

TEST_F(GooseJourney, AFreshCountdownIsNotShortened) {
  Start();
  Wait(0.5);
  EXPECT_EQ(Countdown(), "9:59");
}

TEST_F(GooseJourney, AnEggSurvivesQuittingBeforeAndJustAfterTheTap) {
  StartWith(0, 0);
  const int golden = Game().click->GoldMana();
  Wait(6);
  Restart();
  Wait(6);
  Tap("ClickTarget");
  // Leaves no time after the tap, so the payment has to be saved with it.
  Restart();
  EXPECT_EQ(Game().click->GoldMana(), golden + 1);
  EXPECT_TRUE(IsShown("Goose/Countdown"));
}

}  // namespace
}  // namespace drovik
