#include "income/assets/mna_buy.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"
#include "income/assets/total_asset.h"

namespace drovik {

void MnaBuy::MBuy(int number) {
  if (Buy(number - 1)) {
    FBAnalytics::SendEvent(Key("Mna_", number));
    Game().ObjMgr().ShowCardMessage(CardList::MNA(number));
  }
  Game().totalAsset->SaveAssets();
  if (number == 1) PlainStore().Flush();
}

void MnaBuy::ShowOwned(int index) {
  Game().card->mnaSmallCard[index]->Show();
}

}  // namespace drovik
