#pragma once

#include "platform/engine/geometry.h"
#include "platform/widgets/image.h"

// The pictures of outfits, rooms and pets, shared by the street and the inventory.
namespace drovik {

class Otjang;

// An index counts from 0.
Sprite OutfitSprite(int index);
Sprite RoomSprite(int index);
Sprite PetSprite(int index);

// Drovik, breathing and rattling his can in whichever outfit the returned wardrobe gives him.
Otjang& AddDressedDrovik(Object& parent, Vec2 feet, float scale);

}  // namespace drovik
