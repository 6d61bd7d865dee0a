#include "events/goblin/rare_item_image.h"

#include "core/game_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace drovik {

void RareItemImage::OnStart() {
  if (get_type == eGET_TYPE::buy) return;
  const bool owned = GameSave().HasItem(static_cast<int>(item_type), slotIdx);
  hiddenImg->SetShown(!owned);
  object().Get<Button>()->SetInteractable(owned);
  if (!owned) itemName->SetText("???");
}

}  // namespace drovik
