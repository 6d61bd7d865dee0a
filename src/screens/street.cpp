#include "screens/street.h"

#include "core/game_manager.h"
#include "events/inventory/bg.h"
#include "events/inventory/otjang.h"
#include "events/inventory/pet_container.h"
#include "platform/engine/store.h"
#include "screens/events/wardrobe.h"
#include "screens/kit/basics.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {
namespace {

BG& AddRoom(Object& layer) {
  BG& room = layer.Add<BG>();
  room._bgImage = kit::AddSprite(layer, "Backdrop", kStreetBand, RoomSprite(0));
  for (int index = 0; index < Config::BG_CNT; ++index) room._bgSprites[index] = RoomSprite(index);
  return room;
}

PetContainer& AddPets(Object& layer) {
  Object& object = layer.AddChild("Pets");
  PetContainer& pets = object.Add<PetContainer>();
  pets._myPet = kit::AddSprite(object, "WornPet", plan::kWornPet, {});
  pets._myPet->object().Add<kit::Bob>(2.0f, 1.1f);
  for (int pet = 0; pet < kRarePetCount; ++pet) pets._petSprites[pet] = PetSprite(pet);

  // The back row first.
  for (const int place : {0, 2, 4, 6, 1, 3, 5}) {
    const int pet = kRarePetCount + place;
    pets.housePets[place] =
        kit::AddSprite(object, Key("Pet", pet + 1), plan::HousePetPlace(place), PetSprite(pet))
            .object();
    pets.housePets[place]->Add<kit::Bob>(1.0f, 1.7f, 0.37f * static_cast<float>(place));
  }
  return pets;
}

}  // namespace

void BuildStreet(Stage& stage) {
  Game().bgScript = AddRoom(stage.room);
  Game().otjangScript = AddDressedDrovik(stage.hero, plan::kDrovikFeet, plan::kDrovikScale);
  Game().petContainer = AddPets(stage.kerb);
}

}  // namespace drovik
