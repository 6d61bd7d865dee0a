/*
 * Opens the entries of the main menu and checks their locks, their texts and how the back key
 * closes what they opened. Back closes one thing per press, in a fixed order of kinds of window
 * and not in the order of opening; with nothing left to close, it asks whether to quit. The tests
 * lean on this: a quit question after a single Back means that the entry had opened nothing.
 */
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/main_menu.h"
#include "core/ui/messages.h"
#include "core/ui/msgbox.h"
#include "support/journey.h"

namespace drovik {
namespace {

class Menu : public Journey {
 protected:
  void Open(const std::string& entry) {
    Tap("OnClickMainMenuBtn:" + entry);
    Wait(0.3);
  }
};

TEST_F(Menu, EntriesOpenSomethingThatTheBackKeyCloses) {
  // At level 500 the dungeon is open too, so the loop meets no locked entry.
  SeedPlain("ceocount", 500);
  Start();
  for (int index = 0; index < kMenuCount; ++index) {
    const std::string entry = NameOf(static_cast<eMainMenu>(index));
    if (entry == "b_Ranking" || entry == "b_Attendence") continue;  // these wait for a service
    SCOPED_TRACE(entry);
    Open(entry);
    EXPECT_EQ(analytics.Count("Menu_" + entry), 1);
    Back();
    EXPECT_FALSE(IsShown("ConfirmQuit")) << "nothing was open";
    // Starts afresh, so that nothing left by one entry can take the next one's press of the back
    // key.
    Restart();
  }
}

TEST_F(Menu, OnlyDroviksOwnPopupLeavesTheStreetWithinReach) {
  Start();
  Tap("OnClickConnectReward");  // the offer hangs in the sky
  Open("m_Drovik");
  EXPECT_TRUE(CanPress("PlayField"));
  Open("m_City");
  EXPECT_FALSE(CanPress("PlayField"));
  EXPECT_FALSE(IsShown("Panel0"));
  Tap("OnClickPopupfalse");
  EXPECT_TRUE(CanPress("PlayField"));
}

TEST_F(Menu, TheWorkersPopupNamesTheAntiquesBonuses) {
  // The two levels show as +3% and -1.4%, which comes to 1% and 0.2% for each level.
  SeedSecond("antiqueLv2", 3);
  SeedSecond("antiqueLv3", 7);
  Start();
  Open("m_Alba");
  EXPECT_EQ(TextOf("Head/Buff"), "Antiques: income +3%, prices -1.4%");
  Open("m_Picture");
  EXPECT_FALSE(Shows("Antiques: income"));
}

TEST_F(Menu, TheAssetPopupsShowTheCatsBonusWhileItIsWorn) {
  Start();
  Open("m_Picture");
  EXPECT_FALSE(IsShown("PetBadge/Bonus"));
  GameSave().pet = 1;
  // The popup is opened again because the pet was changed directly in the running game.
  Open("m_Picture");
  EXPECT_EQ(TextOf("PetBadge/Bonus"), "+20 %");
}

TEST_F(Menu, TheDungeonIsLockedBelowLevel500) {
  SeedPlain("ceocount", 499);
  Start();
  EXPECT_FALSE(CanPress("OnClickMainMenuBtn:m_Dungeon"));
  Tap("OnClickLockNotice");
  EXPECT_EQ(TextOf("LockNotice"), "Opens when Drovik reaches Lv500");
  Wait(1.1);
  EXPECT_FALSE(IsShown("LockNotice"));
}

TEST_F(Menu, TheBackKeyClosesOneThingPerPressInItsOrder) {
  Start();
  Back();
  Messages::Instance()->OpenOption();
  MainMenu& menu = *Game().mainMenu;
  // Calls the menu directly, since the quit question lies in front and a finger could not reach
  // the entries.
  menu.OnClickMainMenuBtn(eMainMenu::m_Alba);
  menu.OnClickMainMenuBtn(eMainMenu::m_Shop);
  menu.Hide();

  Back();
  EXPECT_TRUE(menu.IsShown());
  // They were opened in the order quit question, options, category popup, shop. The shop still
  // closes first, and the question goes before the options that were opened after it.
  for (const char* open : {"Popups/Shop", "ConfirmQuit", "Options", "MenuPopup"}) {
    EXPECT_TRUE(IsShown(open)) << open;
    Back();
    EXPECT_FALSE(IsShown(open)) << open;
  }
  EXPECT_FALSE(IsShown("ConfirmQuit"));
  Back();
  EXPECT_TRUE(IsShown("ConfirmQuit"));
}

TEST_F(Menu, BackUndoesWhatTheFingerOpenedInTheFixedOrder) {
  SeedPlain("ceocount", 500);
  // Owning the first building makes the first remodelling step playable, which the building site
  // below needs.
  SeedPlain("counter1", 1);
  SeedPlain("IsOpenDungeonFirst", 0);  // no comic in the lobby
  Start();
  Tap("OnClickConnectReward");
  // Each press closes the first that is open, and leaves the rest.
  const auto back_closes = [this](std::initializer_list<const char*> open_in_order) {
    for (const char* open : open_in_order) {
      // A failed ASSERT leaves only this lambda, and the test goes on with its next lines.
      ASSERT_TRUE(IsShown(open)) << open;
      Back();
      EXPECT_FALSE(IsShown(open)) << open;
    }
  };

  // The lobby covers the bar, which comes back first.
  Open("m_Dungeon");
  ASSERT_FALSE(IsShown("MainMenu"));
  Back();
  EXPECT_TRUE(IsShown("MainMenu"));
  back_closes({"DungeonLobby"});

  // A spawned popup before the window that spawned it.
  Open("b_Option");
  Tap("OpenRestart");
  Wait(0.3);
  back_closes({"Restart", "Options"});

  // The building site before the popup from which it was entered.
  Open("m_Remodeling");
  Tap("Step0/OnButtonClick");
  back_closes({"ClickerGame", "MenuPopup"});

  // The shop before the category popup over which it was opened.
  Open("m_Alba");
  Open("m_Shop");
  back_closes({"Popups/Shop", "MenuPopup"});

  // A plain popup of the street; then the game asks whether to quit, and no more.
  Tap("OnClickBuffBtn");
  back_closes({"GoldBuff"});
  Back();
  // The second press closes the question; it must not be taken for a Yes.
  back_closes({"ConfirmQuit"});
  EXPECT_FALSE(player().engine().quit_requested());
}

TEST_F(Menu, TheBackKeyDoesNothingDuringAReset) {
  Start();
  Back();
  Game().bReset = true;
  Back();
  // The question was open before the reset began. Outside a reset, the second press would have
  // closed it.
  EXPECT_TRUE(IsShown("ConfirmQuit"));
}

TEST_F(Menu, EitherWayOutOfTheBatterySaverRestoresTheFrameRate) {
  Start();
  Open("b_BatterySaveMode");
  EXPECT_EQ(player().engine().target_frame_rate(), 20);
  Tap("EconomizeWindowOff");
  EXPECT_EQ(player().engine().target_frame_rate(), 60);
  Open("b_BatterySaveMode");
  Back();
  EXPECT_EQ(player().engine().target_frame_rate(), 60);
}

TEST_F(Menu, TheBoardKeepsItsFirstMessageAndIsNoWindow) {
  Start();
  Messages& messages = *Messages::Instance();
  messages.ShowDefaultMessage("A", 3);
  Wait(1);
  // B comes while A is up and is dropped, not queued. At 2.9 seconds A still stands, although B's
  // one second is over, and at 3.1 the board is empty.
  messages.ShowDefaultMessage("B", 1);
  Wait(1.9);
  EXPECT_EQ(TextOf("MessageBoard"), "A");
  EXPECT_FALSE(messages.HasActiveWin());
  Wait(0.2);
  EXPECT_FALSE(IsShown("MessageBoard"));
}

TEST_F(Menu, AMessageBoxClosedByTheBackKeyLeavesNoLinesBehind) {
  Start();
  Msgbox& box = *Game().msgBox;
  // The spaces and the line break are trimmed before the text is shown.
  box.SetResult("", " First \n");
  box.Show();
  EXPECT_EQ(TextOf("Message/Result"), "First");
  Back();
  // Fills other lines of the same box than SetResult did, so a result that was not cleared on
  // closing would show beside them.
  box.SetTextUI("Second", "Body");
  box.Show();
  EXPECT_TRUE(Shows("Body"));
  EXPECT_FALSE(Shows("First"));
}

}  // namespace
}  // namespace drovik
