#include "core/ui/asset_buff_pet.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/text/number_format.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {

void AssetBuffPet::ChkBuffPet() {
  const float buff = GameSave().GetAssetBuffByPet();
  buffPetImg->SetShown(buff > 0);
  buffPetTxt->SetShown(buff > 0);
  buffPetTxt->SetText("+" + Percent(buff, 0));
}

}  // namespace drovik
