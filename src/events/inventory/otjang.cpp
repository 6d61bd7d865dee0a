/*
 * Dresses the figure and stores the player's choice; the save and the card take numbers from 1,
 * the cloth an index from 0.
 */
#include "events/inventory/otjang.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "events/cards/card_list.h"
#include "events/inventory/cloth.h"
#include "platform/engine/store.h"

namespace drovik {

void Otjang::SetOtjang(int otNum) {
  _clothNum = otNum - 1;
  cloth->SetClothNum(_clothNum);
}

void Otjang::SelectCloth(int slotIdx) {
  const int number = slotIdx + 1;
  GameSave().SaveOtjang(number);
  SetOtjang(number);
  Game().ObjMgr().ShowCardMessage(Key(CardList::DRESS_NUMLESS, number));
}

}  // namespace drovik
