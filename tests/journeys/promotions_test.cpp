#include "core/game_manager.h"
#include "hosts/desktop/curl_web.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class PromotionsJourney : public Journey {
 protected:
  void OpenMoreGames() { Press({"OnClickMainMenuBtn:b_Option", "OpenMoreGames"}); }
};

TEST_F(PromotionsJourney, TheStartNoticeWaitsItsTurnAndComesUntilTickedOff) {
  SeedPlain("evt_2015xmas_present", 1);
  Start();
  Wait(0.5);
  EXPECT_FALSE(IsShown("StartNotice/Card"));
  Tap("OnClickConnectReward");
  Wait(4.5);
  Tap("StartNotice/Card/OnClickClose");
  Restart();
  Tap("OnClickConnectReward");
  Wait(4.5);
  Tap("StartNotice/Card/OnClickToggle");
  Restart();
  EXPECT_FALSE(IsShown("StartNotice"));
  EXPECT_EQ(PlainStore().GetInt("StartPopup_Wispmoor"), 0);
}

TEST_F(PromotionsJourney, OnlyTheFirstVisitPays) {
  settings.Set("links.game_prefix", "https://store.example/");
  settings.Set("partner_game.page", "https://partner.example/");
  SeedPlain("cash", 0);
  Start();
  OpenMoreGames();
  Tap("OnClickGameButton:0", 2);
  Tap("OnClickGameButton:3");
  EXPECT_EQ(Game().click->Mana(), 5);
  EXPECT_EQ(analytics.Count("MoreGames_kettlewick_global"), 1);
  Languages().SetLanguage("Korean");
  Tap("OnClickGameButton:3");
  EXPECT_EQ(
      device.opened_links,
      (std::vector<std::string>{"https://store.example/wispmoor", "https://store.example/wispmoor",
                                "https://partner.example/", "https://store.example/kettlewick"}));
}

TEST_F(PromotionsJourney, SettingsReplaceTheListAndTheBannerCanBeTickedOff) {
  settings.Set("more_games.0.id", "other");
  settings.Set("more_games.0.name", "Another game");
  Start();
  OpenMoreGames();
  EXPECT_TRUE(Shows("Another game"));
  EXPECT_FALSE(IsShown("OnClickGameButton:1"));

  Tap("OpenNewGamePopup");
  Wait(0.4);
  Tap("NewGame/Panel/OnClickToggle");
  EXPECT_FALSE(IsShown("NewGame") || IsShown("OpenNewGamePopup"));
  EXPECT_EQ(PlainStore().GetInt("StartPopup_Wispmoor"), 1);
}

TEST_F(PromotionsJourney, AnUpdateIsOfferedOnlyWhenTheStoreShowsAnotherVersion) {
  const std::string more = "</div> and the rest of the page";
  const std::pair<std::string, bool> cases[] = {
      {"<div itemprop=\"softwareVersion\"> 1.0.0 " + more, false},
      {"<div itemprop=\"softwareVersion\"> 1.0.1 " + more, true},
      {"softwareVersion\">1.0.0" + more, true},
      {"softwareVersion" + std::string(100'000, '\xff'), true},
      {"softwareVersion\"> 1.0.1", false},
      {"softwareVersion            > 1.0.1" + more, false},
      {std::string(1000, '\0'), false},
      {"", false},
  };
  LoopbackServer server;
  CurlWeb curl;
  network = &curl;
  settings.Set("links.store", server.Url("/game"));
  for (const auto& [page, offered] : cases) {
    server.Serve("/game", page);
    Start();
    while (curl.busy()) {
      curl.WaitForActivity();
      player().Step();
    }
    Wait(0.4);
    EXPECT_EQ(CanPress("Update/Panel/OpenStorePage"), offered) << page.substr(0, 50);
    Kill();
  }
  EXPECT_EQ(server.requests().size(), std::size(cases));
}

}  // namespace
}  // namespace drovik
