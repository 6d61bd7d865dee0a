#include "core/game_manager.h"

#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "core/ui/object_manager.h"
#include "platform/engine/services.h"
#include "platform/ports/device.h"
#include "platform/text/localization.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr double kSaveLoopSeconds = 5;

}  // namespace

GameManager::GameManager() {
  ClaimSlot(*this);
  SetLanguage();
}

void GameManager::OnStart() {
  StartRoutine(SaveLoop());
}

void GameManager::SetLanguage() {
  const std::string of_device(LanguageOfLocale(Host().device.Info().locale));
  if (!Languages().SetLanguage(PlainStore().GetString("LANGUAGE", of_device))) {
    Languages().SetLanguage("English");
  }
}

void GameManager::Load() {
  d_Attendance.Load();
  d_Revival.Load();
  d_Dungeon.Load();
  d_Remodeling.Load();
  d_Antique.Load();
  _isCardOn = PlainStore().GetInt("isCardOn", 1) == 1;
}

void GameManager::SetCardOnOff(bool on) {
  _isCardOn = on;
  PlainStore().SetInt("isCardOn", on ? 1 : 0);
  PlainStore().Flush();
}

const std::string& GameManager::version() const {
  return Host().device.Info().app_version;
}

ObjectManager& GameManager::ObjMgr() const {
  return *object().GetInParents<ObjectManager>();
}

bool GameManager::MaySave() const {
  return !bReset && !save->pause;
}

void GameManager::SaveEverything() {
  if (!MaySave()) return;
  saving.Raise();
  SaveFeatureData();
  save->SaveTrLv();
  save->SaveItemData();
  Timers().SetInterval();
  save->SaveData();
}

Routine GameManager::SaveLoop() {
  for (;;) {
    co_await Wait(kSaveLoopSeconds);
    if (!bReset && !click->bPlayingOthergame) SaveFeatureData();
  }
}

// The dungeon's data is not here: it saves itself after every change.
void GameManager::SaveFeatureData() {
  d_Attendance.Save();
  d_Revival.Save();
  d_Remodeling.Save();
  d_Antique.Save();
  save->SaveAchievement();
}

}  // namespace drovik
