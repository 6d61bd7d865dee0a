// Everything that the run state shows in the scene or tells to another feature.

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/notice_controller.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/cards/card.h"
#include "events/inventory/bg.h"
#include "events/inventory/otjang.h"
#include "events/inventory/pet_container.h"
#include "income/assets/total_asset.h"
#include "income/workers/item_manager.h"
#include "tapping/upgrad_manager.h"

namespace drovik {

// Runs once the whole state has been read, while saving is still paused.
void Save::ShowLoadedState() {
  Game().upgradManager->InitGoldPerClick();
  NoticeController& notices = *NoticeController::Instance();
  notices.minPrices[NoticeController::kLevel] = DrovikCost();

  Game().totalAsset->Restore();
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
  TotalAsset& assets = *Game().totalAsset;
  assets.itemManager->ShowProgress(alba);
  assets.itemManager->AnnounceLevel(alba);
  if (albaLevels[alba] == 1) assets.SetCurrent();
}

void Save::UpdateAlbaCost() const {
  float& threshold = NoticeController::Instance()->minPrices[NoticeController::kAlba];
  threshold = std::min(threshold, std::ranges::min(albaCosts));
}

}  // namespace drovik
