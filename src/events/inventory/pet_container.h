#pragma once

#include <array>

#include "core/config.h"
#include "platform/widgets/image.h"

namespace drovik {

// The first pets are rare prizes, of which one can be worn; the others are bought and live in the
// room.
inline constexpr int kRarePetCount = 6;

constexpr bool IsRarePet(int pet) {
  return pet >= 0 && pet < kRarePetCount;
}

// Shows the pets on the main screen.
class PetContainer final : public Component {
 public:
  Wire<Image> _myPet;
  std::array<Sprite, kRarePetCount> _petSprites;
  std::array<Wire<Object>, Config::PET_CNT - kRarePetCount> housePets;

  // Shows the worn pet, which is negative for none, and the bought ones.
  void SetPet(int petIdx);
  void SetHavingPet();
  // The player has picked a pet: tells its story.
  void OnClickRare(int petIdx);
  // Flips and stores the switch that shows the worn pet and makes its buff count.
  void TogglePetOn();
};

}  // namespace drovik
