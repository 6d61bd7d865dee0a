/*
 * Opens the pages of other games, pays mana for a first visit and builds the list of those games.
 * A flag in the second store, keyed by the game's index, tells a first visit from later ones.
 */
#include "services/game_button.h"

#include <algorithm>

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "platform/ports/settings.h"
#include "platform/text/localization.h"
#include "platform/text/number_format.h"
#include "tapping/click.h"

namespace drovik {
namespace {

std::string VisitKey(int index) {
  return Key("moreGames_", index);
}

}  // namespace

bool GameButton::GetState() const {
  return !_isSkip && SecondStore().GetInt(VisitKey(_myIndex)) == 0;
}

void GameButton::OnClickGoToGame() const {
  // Payment is decided before the flag is written; in the other order GetState would be false and
  // nothing would be paid.
  if (GetState()) Game().click->AddCash(_manaCnt);
  SecondStore().SetInt(VisitKey(_myIndex), 1);
  SecondStore().Flush();

  // In Korea the partner's game is published by this game's maker.
  if (_gameID_AOS == settings::kPartnerGameId.Text() && Languages().current().code != "ko") {
    FollowLink(settings::kPartnerGamePage);
    FBAnalytics::SendEvent("MoreGames_" + _gameID_AOS + "_global");
  } else {
    const std::string prefix = settings::kGamePagePrefix.Text();
    FollowLink(prefix.empty() ? "" : prefix + _gameID_AOS);
    FBAnalytics::SendEvent("MoreGames_" + _gameID_AOS);
  }
}

std::vector<GameButton> ListedGames() {
  const Settings& set = Host().settings;
  std::vector<GameButton> games;
  for (int index = 0; index < GameButton::kMaxGames; ++index) {
    const std::string entry = Key(settings::kMoreGamesPrefix, index);
    // The entries must be numbered without gaps: with 0, 1 and 3 set, only the first two are
    // listed.
    if (!set.Has(entry + ".id")) break;
    const int mana = std::max(ParseInt(set.Text(entry + ".mana")).value_or(0), 0);
    // A missing, unreadable or negative amount has become 0 by now, which marks the game as one
    // that pays nothing.
    games.push_back({set.Text(entry + ".id"), index, mana, mana == 0, set.Text(entry + ".name")});
  }
  if (!games.empty()) return games;
  return {
      {"wispmoor", 0, 5}, {"pellowmarch", 1, 5}, {"slowpost", 2, 3}, {"kettlewick", 3, 0, true}};
}

}  // namespace drovik
