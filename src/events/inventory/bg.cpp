/*
 * Shows a room and stores the player's choice; the save and the card take numbers from 1, the
 * sprites indices from 0.
 */
#include "events/inventory/bg.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "events/cards/card_list.h"
#include "platform/engine/store.h"

namespace drovik {

void BG::SetBG(int number) {
  _bgNum = number - 1;
  _bgImage->SetSprite(_bgSprites[_bgNum]);
}

void BG::OnClickBG(int i) {
  const int number = i + 1;
  GameSave().SaveBG(number);
  SetBG(number);
  Game().ObjMgr().ShowCardMessage(Key(CardList::BG_NUMLESS, number));
}

}  // namespace drovik
