#pragma once

#include "core/game_manager.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "support/journey.h"

namespace drovik {

// A player who has been to the dungeon before, and whose taps there are worth kPerTap and are never
// critical.
class DungeonJourney : public Journey {
 protected:
  // The same as one collection step of the first enemy.
  static constexpr int kPerTap = 1668;
  static constexpr double kCountDown = 2.3;
  static constexpr double kMatch = 60;

  DungeonJourney() {
    SeedPlain("ceocount", kPerTap);
    SeedPlain("IsOpenDungeonFirst", 0);
    SeedPlain("cash", 0);
    SeedPlain("cashSuper", 0);
    SeedSecond("criticalRate", -10);
  }

  static DataDungeon& data() { return Game().d_Dungeon; }

  void EnterLobby() { Tap("OnClickMainMenuBtn:m_Dungeon"); }
  void StartInLobby() {
    Start();
    Wait(0.5);
    EnterLobby();
  }
  // Presses the open floor and sits through the count-down.
  void BeginMatch() {
    Tap("OnClickPlayGame");
    Wait(kCountDown);
  }
  void TapField(int times) {
    for (int tap = 0; tap < times; ++tap) player().Tap(Vec2{300, 400});
  }
  void FinishMatch() {
    for (int second = 0; second <= kMatch && !IsShown("Result"); ++second) Wait(1);
    Wait(0.3);
  }
  // Makes one use of skill 1 enough to beat any enemy of the first hundred floors.
  void SeedChampion() {
    SeedSecond("addGPC1", 100'000);
    SeedSecond("DungeonSkill1", 99);
  }
  void WinMatch() {
    BeginMatch();
    Tap("OnClickSkill1");
    FinishMatch();
  }

  double NumberOf(std::string_view name) {
    return ParseDouble(Replace(TextOf(name), ",", "")).value_or(-1);
  }
  double MyTotal() { return NumberOf("MyScore/Total"); }
  double EnemyTotal() { return NumberOf("EnemyScore/Total"); }
};

}  // namespace drovik
