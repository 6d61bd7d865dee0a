/*
 * Works the options and checks that each choice is stored, takes effect and loses no progress.
 * MakeUnsavedProgress changes the running game behind the store's back, and ExpectProgressKept
 * then shows whether the switch of language or the quitting wrote it down. The same file covers
 * the links and mail handed to the device, and the notices about trouble with the storage.
 */
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui/messages.h"
#include "platform/text/localization.h"
#include "platform/widgets/image.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class Options : public Journey {
 protected:
  void OpenOptions() {
    Tap("OnClickMainMenuBtn:b_Option");
    Wait(0.3);
  }
  // The row must be on the screen, so call OpenOptions first, and again after a restart.
  bool IsOn(const std::string& row) {
    return player().FindShown(row + "/Switch")->Get<Image>()->sprite() == "options/switch_on";
  }
  // Progress that no periodic save has seen yet.
  static void MakeUnsavedProgress() {
    // Set in memory alone, so these values can reach the store only through a save made after this
    // call.
    Game().click->totalGold = 777;
    Game().d_Remodeling._brick = 55;
  }
  static void ExpectProgressKept() {
    EXPECT_EQ(Game().click->totalGold, 777);
    EXPECT_EQ(Game().d_Remodeling._brick, 55);
  }
};

TEST_F(Options, EachSwitchFlipsOnlyItselfAndSurvivesARestart) {
  const struct {
    const char* row;
    const char* key;
    // The value stored when the switch is off. The two sound keys store 1 for off, while the other
    // two store 0.
    int off;
  } switches[] = {{"OnClickEffectSoundBtn", "EffectSoundPlay", 1},
                  {"OnClickFeverSoundBtn", "PianistSoundPlay", 1},
                  {"OnClickCoinEffectBtn", "CoinEffect", 0},
                  {"OnClickCardSkipBtn", "isCardOn", 0}};
  Start();
  OpenOptions();
  for (const auto& [row, key, off] : switches) {
    EXPECT_TRUE(IsOn(row)) << row;
    Tap(row);
    EXPECT_FALSE(IsOn(row)) << row;
    // The default of -1 keeps a key that was never written from passing as a stored 0.
    EXPECT_EQ(PlainStore().GetInt(key, -1), off) << row;
  }
  Restart();
  OpenOptions();
  for (const auto& [row, key, off] : switches) {
    EXPECT_FALSE(IsOn(row)) << row;
    Tap(row);
    EXPECT_EQ(PlainStore().GetInt(key, -1), 1 - off) << row;
  }
}

TEST_F(Options, SwitchingOffIsSilent) {
  Start();
  OpenOptions();
  const int clicks = audio.TimesPlayed("effects/ButtonClick");
  Tap("OnClickEffectSoundBtn");
  // The tap that switches the sounds off is already silent, while the one that switches them on is
  // heard.
  EXPECT_EQ(audio.TimesPlayed("effects/ButtonClick"), clicks);
  Tap("OnClickEffectSoundBtn");
  EXPECT_EQ(audio.TimesPlayed("effects/ButtonClick"), clicks + 1);

  SoundManager::Instance()->FeverSoundPlay("Rocker");
  Tap("OnClickFeverSoundBtn");
  // Begins a second piece after the switch, so the sum below covers both the music that was
  // playing and music started later.
  SoundManager::Instance()->FeverSoundPlay("Pianist");
  EXPECT_EQ(audio.VolumeOf("music/Rocker") + audio.VolumeOf("music/Pianist"), 0);
}

TEST_F(Options, SwitchingTheLanguageRewordsTheGameAndLosesNothing) {
  Start();
  for (const auto& [language, workers] : {std::pair{"Korean", "알바"},
                                          {"Japanese", "バイト"},
                                          {"Chinese (Simplified)", "员工"},
                                          {"Chinese (Traditional)", "員工"},
                                          {"English", "Workers"}}) {
    OpenOptions();
    Tap("OnClickLanguageBtn");
    Wait(0.3);
    // Puts 0 into the store, where the round before left 55. If the switch loaded the save without
    // writing it first, the 55 set below would come back as 0.
    Game().d_Remodeling._brick = 0;
    Game().SaveEverything();
    MakeUnsavedProgress();
    Tap(std::string("SwitchLanguage:") + language);
    ExpectProgressKept();
    Restart();
    EXPECT_EQ(Languages().current().name, language);
    EXPECT_EQ(TextOf("OnClickMainMenuBtn:m_Alba"), workers);
  }
}

TEST_F(Options, ALinkOpensOnlyWhenItsAddressIsSetAndSafe) {
  settings.Set("links.video", "https://video.example/drovik");
  // A link to a local file is refused with a message of its own and never reaches the device.
  settings.Set("links.social", "file:///etc/passwd");
  Start();
  OpenOptions();
  Tap("OpenStoreApp");
  EXPECT_EQ(TextOf("MessageBoard"), Tr("LinkNotSet"));
  // The board keeps its first message until its time is up, so the next one must wait for it to
  // clear.
  Wait(2.1);
  Tap("OpenFacebook");
  EXPECT_EQ(TextOf("MessageBoard"), Tr("LinkFailed"));
  Tap("OpenYoutube");
  EXPECT_EQ(device.opened_links, std::vector<std::string>{"https://video.example/drovik"});
}

TEST_F(Options, TheSupportMailNamesTheVersionAndTheDevice) {
  settings.Set("support_mail", "help@drovik.example");
  // The model and the system hold a plus sign, a space, a letter outside ASCII and an ampersand.
  // Unencoded, the ampersand would end the body of the mail and begin another field.
  device.info = {"2.1", "Pebble+ 폰", "A&B", "en_US"};
  Start();
  Tap("OnClickMainMenuBtn:m_Shop");
  Tap("SendEmail");
  EXPECT_EQ(device.opened_links,
            std::vector<std::string>{
                "mailto:help@drovik.example?subject=%5BDrovik%20support%20request%5D"
                "&body=-%20Version%3A2.1%0A-%20Device%20Model%3APebble%2B%20%ED%8F%B0%0A"
                "-%20OS%3AA%26B%0A%5BDrovik%20support%20request%5D"});
}

TEST_F(Options, AskingToQuitSavesEvenIfThePlayerStays) {
  settings.Set("links.promoted_game", "https://store.example/pellowmarch");
  Start();
  Wait(0.6);
  MakeUnsavedProgress();
  games.SignOut();
  Back();
  EXPECT_EQ(SecondStore().GetDouble("brick"), 55);
  EXPECT_EQ(PlainStore().GetInt("AgreeLogin", -1), 0);
  // The time is stored without fractions of a second, so the 0.6 seconds waited do not show in it.
  EXPECT_EQ(PlainStore().GetString("ExitTime"), "03/05/2026 12:00:00");

  Tap("OnClickDownloadLink");
  EXPECT_EQ(analytics.Count("Banner_Quit_Wispmoor"), 1);
  Tap("ConfirmQuit/Panel/OnClickCancel");
  EXPECT_FALSE(IsShown("ConfirmQuit"));
  EXPECT_FALSE(player().engine().quit_requested());
}

TEST_F(Options, QuittingKeepsWhatWasEarnedInTheLastMoment) {
  Start();
  OpenOptions();
  Tap("QuitOption");
  Wait(2);
  Tap("OnClickQuit");
  EXPECT_TRUE(player().engine().quit_requested());
  // Comes after the quit was requested, so the save made on asking is too old to hold it; the game
  // has to save once more as it ends.
  MakeUnsavedProgress();
  Restart();
  ExpectProgressKept();
}

using StorageTrouble = Journey;

TEST_F(StorageTrouble, EachNoticeStaysUntilItIsClosedWhateverTheBoardShows) {
  storage.notice = StorageNotice::RestoredFromCopy;
  // Stays set for the whole test, so later saves fail as well, yet the notice must not come back.
  storage.failing = true;
  Start();
  // Keeps the message board busy for a minute, to show that the notices do not wait for it.
  Messages::Instance()->ShowDefaultMessage("Busy", 60);
  Wait(5);
  // The order matters: one window shows both notices, and the second appears after the first is
  // closed.
  for (const char* term : {"Storage_Restored", "Storage_CommitFailed"}) {
    EXPECT_EQ(TextOf("StorageAlert/Panel/Message"), Tr(term));
    Tap("StorageAlert/Panel/ActiveOff");
    Wait(2);
  }
  EXPECT_FALSE(IsShown("StorageAlert")) << "the player is told once";
}

}  // namespace
}  // namespace drovik
