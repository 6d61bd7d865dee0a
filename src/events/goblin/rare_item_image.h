#pragma once

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/component.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace drovik {

enum class eITEM_TYPE { CLOTH = Save::kDress, BG = Save::kRoom, PET = Save::kPet };
enum class eGET_TYPE { treasure, buy };

// Goes beside the button of a collection's slot, and keeps the item a secret until it has been won
// from the goblin.
class RareItemImage final : public Component {
 public:
  eITEM_TYPE item_type = eITEM_TYPE::CLOTH;
  eGET_TYPE get_type = eGET_TYPE::treasure;
  int slotIdx = 0;
  Wire<Text> itemName;
  Wire<Object> hiddenImg;

 private:
  void OnStart() override {
    if (get_type == eGET_TYPE::buy) return;
    const bool owned = GameSave().HasItem(static_cast<int>(item_type), slotIdx);
    hiddenImg->SetShown(!owned);
    object().Get<Button>()->SetInteractable(owned);
    if (!owned) itemName->SetText("???");
  }
};

}  // namespace drovik
