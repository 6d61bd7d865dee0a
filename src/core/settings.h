#pragma once

#include <string>
#include <string_view>

// Every setting of the game, with its key in the settings file and its default. No default names a
// real site: until an address is set, its link opens nothing.
namespace drovik {

struct Setting {
  std::string_view key;
  std::string_view fallback = {};

  std::string Text() const;
  bool Flag() const { return Text() == "true"; }
};

namespace settings {

inline constexpr Setting kDebug{"debug", "false"};
// Where "timer.php" is found.
inline constexpr Setting kTimeServer{"time_server"};
inline constexpr Setting kSupportMail{"support_mail"};

// The game's own page in the app store, and its maker's.
inline constexpr Setting kStorePage{"links.store"};
inline constexpr Setting kDeveloperPage{"links.developer"};
inline constexpr Setting kSocialPage{"links.social"};
inline constexpr Setting kVideoChannel{"links.video"};
// The sheet to which players contribute translations.
inline constexpr Setting kTranslationSheet{"links.translations"};
// The game that the quit confirmation promotes.
inline constexpr Setting kPromotedGame{"links.promoted_game"};

// The more-games popup. A listed game's page is the prefix followed by its id, except that the
// partner's game has a page of its own.
inline constexpr Setting kWispmoorPage{"links.wispmoor"};
inline constexpr Setting kOrrinhallPage{"links.orrinhall"};
inline constexpr Setting kGamePagePrefix{"links.game_prefix"};
inline constexpr Setting kPartnerGameId{"partner_game.id", "kettlewick"};
inline constexpr Setting kPartnerGamePage{"partner_game.page"};
// Up to seven entries replace the built-in list: "more_games.0.id", ".name" and ".mana".
inline constexpr std::string_view kMoreGamesPrefix = "more_games.";
// "boards.leaderboard1" to "boards.leaderboard12" rename the boards on the games service.
inline constexpr std::string_view kBoardsPrefix = "boards.";

}  // namespace settings

// Opens `url` on the device. When it is empty, or nothing can open it, says so on the message board
// and returns false.
bool FollowLink(const std::string& url);
inline bool FollowLink(const Setting& address) {
  return FollowLink(address.Text());
}

}  // namespace drovik
