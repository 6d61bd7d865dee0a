/*
 * Matches the pet pictures to the save. SetPet shows the worn pet and then refreshes the room's
 * pets, and both the card click and the PetOn switch go through it.
 */
#include "events/inventory/pet_container.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "events/cards/card_list.h"
#include "platform/engine/services.h"

namespace drovik {

void PetContainer::SetPet(int petIdx) {
  const bool worn = GameSave().m_PetOn && IsRarePet(petIdx);
  _myPet->SetShown(worn);
  if (worn) _myPet->SetSprite(_petSprites[petIdx]);
  SetHavingPet();
}

void PetContainer::SetHavingPet() {
  for (int pet = kRarePetCount; pet < Config::PET_CNT; ++pet) {
    // The array begins with the first bought pet, so pet 6 is in slot 0.
    housePets[pet - kRarePetCount]->SetShown(GameSave().HasItem(Save::kPet, pet));
  }
}

void PetContainer::OnClickRare(int petIdx) {
  SetPet(GameSave().pet);
  Game().ObjMgr().ShowCardMessage(Key(CardList::PET_NUMLESS, petIdx + 1));
}

void PetContainer::TogglePetOn() {
  Save& save = GameSave();
  save.m_PetOn = !save.m_PetOn;
  SetPet(save.pet);
  PlainStore().SetInt("PetOn", save.m_PetOn ? 1 : 0);
}

}  // namespace drovik
