#pragma once

#include "core/state/save.h"
#include "platform/engine/component.h"

namespace drovik {

class Text;

enum class eITEM_TYPE { CLOTH = Save::kDress, BG = Save::kRoom, PET = Save::kPet };
enum class eGET_TYPE { treasure, buy };

// Goes beside the button of a collection's slot, and keeps the slot covered and nameless until its
// item has been won from the goblin.
class RareItemImage final : public Component {
 public:
  eITEM_TYPE item_type = eITEM_TYPE::CLOTH;
  eGET_TYPE get_type = eGET_TYPE::treasure;
  int slotIdx = 0;
  Wire<Text> itemName;
  Wire<Object> hiddenImg;

 private:
  void OnStart() override;
};

}  // namespace drovik
