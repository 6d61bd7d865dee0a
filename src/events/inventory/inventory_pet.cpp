/*
 * Fills in the pet tab: rare pets can be worn and are stored as the worn pet, while pets for sale
 * are only passed on to the container. The picture serves both the preview and the worn pet, so
 * the order of the calls that paint it matters.
 */
#include "events/inventory/inventory_pet.h"

#include "core/config.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/inventory/pet_container.h"
#include "income/assets/total_asset.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr Color kOnColor{0, 1, 0, 1};
constexpr Color kSwitchedOffPet = kGrey.WithAlpha(0.5f);

}  // namespace

InventoryPet::InventoryPet()
    : InventoryBuyItem({eITEM_TYPE::PET, 0, kRarePetCount, "pet", "Inventory_Pet"}) {}

std::string InventoryPet::Effect(int i) const {
  if (IsRarePet(i)) return Tr("fittingEffect") + " " + Config::GetPetDesc(i);
  return Tr("havingEffect") + " " + BoughtEffect(Key("pet_effect", i));
}

void InventoryPet::ShowPicture(int i) {
  _imgPet->SetSprite(_iconSprites[i]);
  _imgPet->color = kWhite;
}

void InventoryPet::Choose(int i) {
  if (IsRarePet(i)) {
    GameSave().pet = i;
    GameSave().SavePet(i);
  }
  Game().petContainer->OnClickRare(i);
}

// Called once the pet is counted and saved, so the cost labels are redrawn with it owned.
void InventoryPet::OnPurchased() {
  const TotalAsset& assets = *Game().totalAsset;
  assets.SetRealEstateCostBtnText();
  assets.SetArtCostBtnText();
  assets.SetAlba20CostBtnText();
  assets.SetMnaCostBtnText();
  assets.SetCityCostBtnText();
  assets.SetPlanetCostBtnText();
  PlainStore().Flush();
}

void InventoryPet::PreviewWornPet() {
  const Save& save = GameSave();
  SetPreview(save.CountPets() > 0 && IsRarePet(save.pet) ? save.pet : kRarePetCount);
  // Comes after SetPreview, which paints its pet in full white; this puts back the worn pet,
  // dimmed if switched off, or clears the picture.
  SetPetOnOffBtn();
}

void InventoryPet::OnClickPet(int i) {
  // Switching on repaints the worn pet, so it goes before the click, which would otherwise lose
  // its preview picture.
  if (!GameSave().m_PetOn) OnClickPetOnOffBtn();
  OnClickIcon(i);
}

void InventoryPet::OnClickPetOnOffBtn() {
  Game().petContainer->TogglePetOn();
  SetPetOnOffBtn();
}

void InventoryPet::SetPetOnOffBtn() {
  const bool on = GameSave().m_PetOn;
  _txtBtnPetOnOff->SetText(on ? "On" : "Off");
  _txtBtnPetOnOff->color = on ? kOnColor : kRed;
  SetPetImg();
}

void InventoryPet::SetPetImg() {
  const int worn = GameSave().pet;
  if (!IsRarePet(worn)) {
    _imgPet->color = kClear;
    return;
  }
  ShowPicture(worn);
  if (!GameSave().m_PetOn) _imgPet->color = kSwitchedOffPet;
}

}  // namespace drovik
