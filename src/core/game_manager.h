#pragma once

#include <string>

#include "dungeon/data_dungeon.h"
#include "events/antiques/data_antique.h"
#include "events/attendance/data_attendance.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "remodel/data_remodeling.h"
#include "tapping/data_revival.h"

namespace drovik {

class Ad_Admob;
class AchievementNotify;
class Alba20Msg;
class AlbaTraining;
class Click;
class ClickerGame;
class BG;
class Card;
class CoolTimeMgr;
class DebugMode;
class FlyingAd;
class LeaderBoard;
class MainMenu;
class Msgbox;
class ObjectManager;
class Otjang;
class PetContainer;
class Save;
class TotalAsset;
class TreasureGoblin;
class UpgradManager;

// The registry: the road by which one feature reaches another, and the owner of the features' data
// objects. It holds its slot from construction, so the screens can wire it while they are built.
class GameManager final : public Component, public Single<GameManager> {
 public:
  // Also chooses the language, in which the screens that follow are then built.
  GameManager();

  Wire<Click> click;
  Wire<UpgradManager> upgradManager;
  Wire<Alba20Msg> alba20Msg;
  Wire<Save> save;
  Wire<CoolTimeMgr> cooltimeMgr;
  Wire<Ad_Admob> ad_admob;
  Wire<LeaderBoard> leaderBoard;
  Wire<DebugMode> debugMode;
  Wire<TreasureGoblin> treasureGoblin;
  Wire<FlyingAd> flyingAd;
  Wire<MainMenu> mainMenu;
  Wire<Msgbox> msgBox;
  Wire<AchievementNotify> achievementNotify;
  Wire<TotalAsset> totalAsset;
  Wire<ClickerGame> remodeling;
  Wire<AlbaTraining> albaTraining;
  Wire<Card> card;
  Wire<BG> bgScript;
  Wire<Otjang> otjangScript;
  Wire<PetContainer> petContainer;

  DataAttendance d_Attendance;
  DataRevival d_Revival;
  DataDungeon d_Dungeon;
  DataRemodeling d_Remodeling;
  DataAntique d_Antique;

  // A clear-all or a revival is under way. Only the reload that ends it clears this.
  bool bReset = false;
  // Whether story cards pop up when they are earned.
  bool _isCardOn = true;

  // Raised by SaveEverything: whoever keeps progress in memory writes it to the stores now.
  Event<> saving;

  // Reads the data objects and the card switch from the stores.
  void Load();
  void SetCardOnOff(bool on);
  const std::string& version() const;
  ObjectManager& ObjMgr() const;

  // False once the stores have been wiped or replaced under this scene, whose state is then stale.
  bool MaySave() const;
  // Writes and flushes all that is only in memory, before the game or the scene goes away. Does
  // nothing unless MaySave.
  void SaveEverything();

 private:
  void OnCreate() override { Load(); }
  void OnStart() override;

  static void SetLanguage();
  Routine SaveLoop();
  void SaveFeatureData();
};

inline GameManager& Game() {
  return *GameManager::Instance();
}
// The state of the run; include core/state/save.h to use it.
inline Save& GameSave() {
  return *Game().save;
}

}  // namespace drovik
