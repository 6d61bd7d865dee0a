// Everything that the run state shows in the scene or tells to another feature.

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/notice_controller.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/cards/card.h"
#include "events/inventory/bg.h"
#include "events/inventory/otjang.h"
#include "events/inventory/pet_container.h"
#include "tapping/alba20_msg.h"
#include "tapping/upgrad_manager.h"

namespace drovik {

// Runs once the whole state has been read, while saving is still paused.
void Save::ShowLoadedState() {
  Game().upgradManager->InitGoldPerClick();
  NoticeController& notices = *NoticeController::Instance();
  notices.minPrices[NoticeController::kLevel] = DrovikCost();
  for (int land = 0; land < Config::LAND_CNT; ++land) {
    if (counter[land] > 0) notices.RemodelingAvailable(land);
  }

  Game().card->Restore();
  Game().bgScript->SetBG(LoadBG());
  Game().otjangScript->SetOtjang(LoadOtjang());
  Game().petContainer->SetPet(pet);
}

void Save::OnStart() {
  NoticeController& notices = *NoticeController::Instance();
  notices.SetMinPrice(NoticeController::kAlba, albaCosts);
  for (int category = NoticeController::kBuilding; category <= NoticeController::kPlanet;
       ++category) {
    notices.Rescan(static_cast<NoticeController::Category>(category));
  }
}

void Save::OpenRestart() const {
  Game().ObjMgr().ShowMessage(PrefebList::Restart);
}

void Save::OpenSaveOption() const {
  Game().ObjMgr().ShowMessage(PrefebList::SaveOption);
}

// Runs after each level that a worker gains.
void Save::ShowAlbaMilestone(int alba) {
  if (albaLevels[alba] == kKaksungLevel) Game().alba20Msg->Show();
}

}  // namespace drovik
