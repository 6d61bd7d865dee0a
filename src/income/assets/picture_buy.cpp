/*
 * Buys a picture by its number, counted from 1, while the shop works with an index from 0: number
 * 3 buys index 2, but its story card and event keep the 3.
 */
#include "income/assets/picture_buy.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"

namespace drovik {

void PictureBuy::PBuy(int number) {
  if (!Buy(number - 1)) return;
  Game().ObjMgr().ShowCardMessage(CardList::PICTURE(number));
  FBAnalytics::SendEvent(Key("Picture_", number));
}

void PictureBuy::ShowOwned(int index) {
  Game().card->picturesmallCard[index]->Show();
}

}  // namespace drovik
