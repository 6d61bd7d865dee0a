#include "income/assets/item_buy.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"
#include "income/assets/asset_category.h"
#include "income/shop_texts.h"
#include "platform/engine/services.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

// Announces that a remodelled building appreciates two or three times as fast.
std::string RisingPriceTag(int look) {
  if (look == 0) return {};
  const std::string words = "(" + RisingPriceText(look) + ")";
  return " <size=15>" + Colored(words, look == 1 ? "orange" : "red") + "</size>";
}

}  // namespace

void ItemBuy::OnEnable() {
  AssetShop::OnEnable();
  UpdateRemodeling();
}

void ItemBuy::Restore() {
  if (GameSave().counter[0] > 0) Log("Load Remodeling Available");
  AssetShop::Restore();
  UpdateRemodeling();
}

void ItemBuy::LandBuy(int number) {
  const int index = number - 1;
  if (Buy(index)) {
    FBAnalytics::SendEvent(Key("Building_", number));
    Game().ObjMgr().ShowCardMessage(CardList::BUILDING(number));
  } else if (!portfolio().Owns(index)) {
    Game().card->landsmallcard[index]->Hide();
  }
}

void ItemBuy::ShowOwned(int index) {
  Game().card->landsmallcard[index]->Show();
  NoticeController::Instance()->RemodelingAvailable(index);
}

void ItemBuy::UpdateRemodeling() {
  for (int land = 0; land < Config::LAND_CNT; ++land) {
    const int look = RemodelingCount(land, Game().d_Remodeling._type);
    iconImgs[land]->SetSprite(iconSprite_step[look][land]);
    img_wall[land]->SetSprite(iconSprite_step[look][land]);
    titleTexts[land]->SetText(Tr(Key("land", look * Config::LAND_CNT + land)) +
                              RisingPriceTag(look));
  }
}

}  // namespace drovik
