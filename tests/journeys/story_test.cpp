/*
 * Opens stories as cards, as flippers and as the dungeon's comic, turns their pages and checks
 * what the album offers for replay. AllSets names the card stories, and two tests walk through
 * that list: one reads each page on screen in five languages, the other compares the loaded
 * scripts with the page counts the viewer uses. The remaining tests cover single rules, such as
 * when a rating is asked for, which cards a save unlocks, and how the script parser treats bad
 * lines.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/ui/messages.h"
#include "core/ui/object_manager.h"
#include "dungeon/cartoon_dungeon.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "screens/events/story_script.h"
#include "support/journey.h"

namespace drovik {
namespace {

constexpr const char* kOpenAlbum = "OnClickMainMenuBtn:b_Card";

class Stories : public Journey {
 protected:
  // Opens a story as a card and waits 0.3 s, so that its buttons can be used at once.
  void Tell(std::string_view set) {
    Game().ObjMgr().ShowCardMessage(set);
    Wait(0.3);
  }
};

// Lists the sets that can be told as cards. Workers, cities and planets are named by an index from
// 0, the others by a number from 1; a wrong start would ask for a set that does not exist and miss
// the last one.
std::vector<std::string> AllSets() {
  std::vector<std::string> sets{"Remember200", "Remember250", "Remember300",
                                "Remember350", "Remember400", "Dungeon"};
  const auto add = [&sets](int first, int count, auto name) {
    for (int i = first; i < first + count; ++i) sets.push_back(name(i));
  };
  add(0, Config::ALBA_CNT, CardList::ALBAS);
  add(0, Config::ALBA_CNT, CardList::ALBA_GOMINS);
  add(0, Config::ALBA_CNT, CardList::ALBA_HAPPYS);
  add(1, Config::LAND_CNT, CardList::BUILDING);
  add(1, Config::PICTURE_CNT, CardList::PICTURE);
  add(1, Config::MNA_CNT, CardList::MNA);
  add(0, Config::CITY_CNT, CardList::CITY);
  add(0, Config::PLANET_CNT, CardList::PLANETS);
  // These three are bare prefixes rather than naming functions, so Key adds the number.
  add(1, Config::OTJANG_CNT, [](int n) { return Key(CardList::DRESS_NUMLESS, n); });
  add(1, Config::BG_CNT, [](int n) { return Key(CardList::BG_NUMLESS, n); });
  add(1, Config::PET_CNT, [](int n) { return Key(CardList::PET_NUMLESS, n); });
  return sets;
}

class StoriesIn : public Stories, public testing::WithParamInterface<const char*> {};

// A missing page, sprite or term, or a line that does not fit, is a problem and fails the test.
// With DROVIK_SHOTS set to a folder, it leaves a picture of every page there.
TEST_P(StoriesIn, EveryPageCanBeRead) {
  SeedPlain("LANGUAGE", std::string(GetParam()));
  Start();
  const char* folder = std::getenv("DROVIK_SHOTS");
  // Without a folder it returns before waiting, which keeps the ordinary run short.
  const auto look = [this, folder](const std::string& set, int page) {
    if (!folder) return;
    Wait(0.5);  // the card springs up
    // Set names may hold a slash, which would otherwise point into a subfolder: "Picture/PC1" is
    // written as "Picture_PC1".
    Shot(std::string(folder) + "/" + Replace(set, "/", "_") + "_" + Padded(page, 3) + ".png");
  };
  for (const std::string& set : AllSets()) {
    SCOPED_TRACE(set);
    const int pages = CardList::CARD_MAX(set);
    // Calls the game directly instead of Tell, to spare the 0.3 s for each of the many sets.
    Game().ObjMgr().ShowCardMessage(set);
    Wait(0);
    look(set, 1);
    for (int page = 2; page <= pages; ++page) {
      Tap("OnClickNext");
      look(set, page);
    }
    // A story of one page is not asked for a page number.
    if (pages > 1) {
      EXPECT_EQ(TextOf("PageNumber"), std::to_string(pages) + " / " + std::to_string(pages));
    }
    Tap("OnClickEnd");
    // The end of a story can bring up the request for a rating, which would lie over the next
    // card.
    Messages::Instance()->HideRatePopup();
    // Stops at the first card that stays open, as the taps for the next set could land on it.
    ASSERT_FALSE(IsShown("CardMessage"));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StoriesIn,
                         testing::Values("English", "Korean", "Japanese", "Chinese (Simplified)",
                                         "Chinese (Traditional)"));

// A page past the count is never shown by the viewer, but a flipper would show it.
TEST_F(Stories, EverySetHoldsAsManyPagesAsItOpensWith) {
  Start();
  for (const std::string& set : AllSets()) {
    if (set == CardList::DUNGEON) continue;  // the comic's pictures are counted by its table
    // ssize is signed like the count, so the comparison does not mix signs.
    EXPECT_EQ(std::ssize(LoadStory(set)), CardList::CARD_MAX(set)) << set;
  }
  EXPECT_EQ(LoadStory("ComicPictures").size(), Cartoon_dungeon::kPictures);
}

TEST_F(Stories, PagesTurnBothWaysUntilTheLast) {
  Start();
  // The taps below fit a set of exactly three pages: one forward, one back, then two to reach the
  // last.
  Tell("AlbaGomin3");
  const std::string first = TextOf("Line");
  EXPECT_FALSE(CanPress("OnClickPrev"));
  Tap("OnClickNext");
  EXPECT_NE(TextOf("Line"), first);
  Tap("OnClickPrev");
  EXPECT_EQ(TextOf("Line"), first);

  Tap("OnClickNext", 2);
  // On the last page only the button that ends the story remains.
  for (const char* gone : {"OnClickSkip", "OnClickPrev", "OnClickNext"}) {
    EXPECT_FALSE(CanPress(gone)) << gone;
  }
  Tap("OnClickEnd");
  EXPECT_FALSE(Messages::Instance()->HasActiveWin());
}

TEST_F(Stories, TwoStoriesAskForARatingAtMostTwice) {
  Start();
  // Each row is a set and whether its end asks for a rating. Remember250 asks at first but not
  // when read again, as two requests have been made by then. The order of the rows matters.
  const std::pair<const char*, bool> readings[] = {
      {"Remember200", false}, {"Remember250", true}, {"Picture/PC1", true}, {"Remember250", false}};
  for (const auto& [set, asks] : readings) {
    Tell(set);
    // A story of a single page opens on its last, where there is nothing to skip.
    Tap(CardList::CARD_MAX(set) > 1 ? "OnClickSkip" : "OnClickEnd");
    EXPECT_EQ(Messages::Instance()->ratePopup->IsShown(), asks) << set;
    Messages::Instance()->HideRatePopup();
  }
  EXPECT_EQ(PlainStore().GetInt("ShowRatePopup"), 2);
}

TEST_F(Stories, AnUnlockedStoryIsToldAndCanBeReplayedFromTheAlbum) {
  SeedPlain("gold", 1e9f);
  // One level below 200, so that a single purchase brings the memory of that level.
  SeedPlain("ceocount", 199);
  Start();
  struct Unlock {
    const char* menu;
    const char* buy;
    const char* card;
  };
  // Each row gives the menu to open, the purchase that tells the story, and the card that replays
  // it in the album.
  for (const auto& [menu, buy, card] : {Unlock{"m_Alba", "PurchaseAlba:0", "ShowAlbaCard:0"},
                                        {"m_Building", "LandBuy:1", "LandSmallCard:1"},
                                        {"m_Drovik", "PurchasedUpgrad", "OnClickRemember:0"}}) {
    Tap(std::string("OnClickMainMenuBtn:") + menu);
    Tap(buy);
    const std::string line = TextOf("Line");
    // The first Back closes the story, the second the window it was bought in.
    Back();
    Back();

    Tap(kOpenAlbum);
    Tap(card);
    EXPECT_EQ(TextOf("Line"), line);
    Back();
    Back();
  }
}

TEST_F(Stories, TheAlbumHoldsWhatTheSaveHasUnlockedWhateverTheSwitchSays) {
  // These keys count from 1, while the buttons of worker and planet cards count from 0: "count1"
  // unlocks ShowAlbaCard:0, and "count20alba3" unlocks ShowAlbaHappyCard:2.
  for (const char* key : {"count1", "count20alba3", "counter2", "counterp7", "counterM15",
                          "countCity1", "isBoughtPlanet0"}) {
    SeedPlain(key, 1);
  }
  // Thirty of the second worker unlock ShowAlbaGominCard:1; the single first worker leaves
  // ShowAlbaGominCard:0 locked.
  SeedPlain("count2", 30);
  SeedPlain("ceocount", 299);
  SeedPlain("isCardOn", 0);
  Start();
  Tap(kOpenAlbum);
  // Mostly neighbours of unlocked cards, so that a number off by one is caught. Worker 3 has the
  // key for its happy card but was never hired, so ShowAlbaCard:2 stays locked.
  for (const char* locked : {"ShowAlbaCard:2", "ShowAlbaGominCard:0", "ShowAlbaHappyCard:1",
                             "LandSmallCard:1", "PopMnaCard:14", "CitySmallCard:2",
                             "PlanetSmallCard:1", "OnClickRemember:1", "RichTowerSmallCard"}) {
    EXPECT_FALSE(IsShown(locked)) << locked;
  }

  const std::pair<const char*, const char*> unlocked[] = {
      {"ShowAlbaCard:0", "Alba/AC1"},           {"ShowAlbaGominCard:1", "AlbaGomin2"},
      {"ShowAlbaHappyCard:2", "AlbaHappy/AH3"}, {"LandSmallCard:2", "Building/B2"},
      {"PictureCard:7", "Picture/PC7"},         {"PopMnaCard:15", "Mna/B15"},
      {"CitySmallCard:1", "City/C1"},           {"PlanetSmallCard:0", "Planet/P1"},
      {"OnClickRemember:0", "Remember200"}};
  for (const auto& [card, set] : unlocked) {
    Tap(card);
    // Looks the first page's term up in the script, to prove that the card opens this set and not
    // just some story.
    EXPECT_EQ(player().FindShown("Line")->Get<Text>()->text(), Tr(LoadStory(set).at(0).term));
    Back();
  }
}

TEST_F(Stories, ACityCardIsThatOfTheCityInItsSlot) {
  // The order of the cities depends on the language, so it must be set before the start.
  SeedPlain("LANGUAGE", std::string("Japanese"));
  SeedPlain("countCity7", 1);  // Seoul, which is the tenth city
  Start();
  Tap(kOpenAlbum);
  EXPECT_TRUE(CanPress("CitySmallCard:10"));
  EXPECT_FALSE(IsShown("CitySmallCard:7"));
  // The pockets follow the slots while the buttons carry the city's number: pocket index 6, the
  // seventh slot, holds city 10, and city 7 sits in the tenth. Find also sees the hidden card of a
  // locked city.
  const auto pockets = player().FindShown("Album_Cities")->children();
  EXPECT_TRUE(pockets[6]->Find("CitySmallCard:10"));
  EXPECT_TRUE(pockets[9]->Find("CitySmallCard:7"));
}

TEST_F(Stories, TheComicIsReplayedFromItsFirstPage) {
  SeedPlain("IsOpenDungeonFirst", 0);
  Start();
  Tap(kOpenAlbum);
  Tap("RichTowerSmallCard");
  EXPECT_FALSE(IsShown("Previous"));
  EXPECT_FALSE(IsShown("Speaker"));

  std::vector<int> black;
  // page counts the turns made, so it is one less than the number shown: 93 is the 94th page. The
  // 115 pages need 114 turns.
  for (int page = 1; page < Cartoon_dungeon::kPages; ++page) {
    Tap("Next");
    if (IsShown("BlackText")) black.push_back(page);
    if (page == 93) {
      EXPECT_EQ(TextOf("Speaker"), Tr("Name_Secretary"));
      EXPECT_TRUE(IsShown("Picture39"));
    }
  }
  // The turns after which the black text shows, and no others.
  EXPECT_EQ(black, (std::vector{83, 88}));
  EXPECT_TRUE(IsShown("Picture43"));
  EXPECT_FALSE(CanPress("Next"));
  Tap("CartoonClose");

  // A second replay must start over instead of staying on the page where the first was closed.
  Tap("RichTowerSmallCard");
  EXPECT_EQ(TextOf("PageNumber"), "1 / 115");
  Tap("CartoonClose");
  EXPECT_FALSE(Messages::Instance()->HasActiveWin());
  EXPECT_EQ(
      std::ranges::count_if(Messages::Instance()->prefebContainer->children(),
                            [](const auto& window) { return window->name() == "Cartoon_dungeon"; }),
      1)
      << "the first replay is left behind";
}

TEST_F(Stories, AFlipperEndsAfterItsLastPageWithoutAskingForARating) {
  Start();
  // ShowMessage opens a flipper, where ShowCardMessage would open a card.
  Game().ObjMgr().ShowMessage("Remember250");
  Wait(0.3);
  // Each page has its own button, numbered from 1, and the eleventh closes the story. A request
  // for a rating would count as an active window below.
  for (int page = 1; page <= 11; ++page) Tap(Key("Next:", page));
  EXPECT_FALSE(Messages::Instance()->HasActiveWin());
}

TEST_F(Stories, BadLinesOfAScriptAreReportedAndLeftOut) {
  Start();
  const std::vector<StoryPage> pages = ParseStory(
      "prop too/early\n# A comment.\npage backdrop=b term=T\r\n"
      "  figure kid sad  x=-10 rotate=8 flip\n  prop p x=left\n  figure kid\n");
  // The three are a thing before any page, an x that is no number, and a figure without an
  // expression. Taking them also clears them, as a problem left behind would fail the test.
  EXPECT_EQ(player().TakeProblems().size(), 3u);
  // Has to stop the test on failure, since the lines below index into the list.
  ASSERT_EQ(pages.size(), 1u);
  // The carriage return at the end of the line must not become part of the term.
  EXPECT_EQ(pages[0].term, "T");
  ASSERT_EQ(pages[0].things.size(), 1u);
  const StoryThing& kid = pages[0].things[0];
  // A figure's name gains its folder, the doubled space is harmless, and a bare "flip" is enough
  // to set the flag.
  EXPECT_EQ(std::tie(kid.sprite, kid.expression, kid.foot.x, kid.rotation, kid.flip),
            std::make_tuple("figures/kid", "sad", -10, 8, true));
}

}  // namespace
}  // namespace drovik
