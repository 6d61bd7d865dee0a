#pragma once

#include <string>
#include <vector>

namespace drovik {

// One game of the more-games list. The first visit to its store page pays mana.
struct GameButton {
  // The save copies and the clear-all know this many visit keys.
  static constexpr int kMaxGames = 7;

  std::string _gameID_AOS;  // the end of its store address
  int _myIndex = 0;         // of its visit key
  int _manaCnt = 0;
  bool _isSkip = false;   // pays nothing
  std::string name = {};  // as set; empty for a game that the texts know

  // Whether a visit would still pay.
  bool GetState() const;
  void OnClickGoToGame() const;
};

// The list that the settings give, or else the built-in one.
std::vector<GameButton> ListedGames();

}  // namespace drovik
