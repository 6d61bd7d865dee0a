/*
 * Sells city levels and keeps the shop rows, the street and the world map in step with them.
 * Levels, prices and rows go by slot, while names, sprites, stories and the wall and map objects
 * go by base index, with CityInSlot translating between the two. While the shop is enabled, a
 * routine keeps refreshing the rows, and a purchase refreshes them at once, whether or not it
 * could be paid.
 */
#include "income/cities/city_buy.h"

#include "core/currency_converter.h"
#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/notice_controller.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"
#include "income/assets/total_asset.h"
#include "income/cities/city_order.h"
#include "income/purchase_check.h"
#include "income/shop_texts.h"
#include "platform/engine/numbers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {

void CityBuy::OnEnable() {
  LocalizeImg();
  StartRoutine(UpdateFunc());
}

Routine CityBuy::UpdateFunc() {
  while (true) {
    UpdateScreenCity();
    co_await Wait(Config::WFS_05);
  }
}

void CityBuy::PurchaseCity(int num) {
  if (Game().click->SpendGold(GameSave().CityPurchaseCosts(num))) {
    int& level = GameSave().lv_city[num];
    // `level` refers into the run state, so SaveCity, called below, sees the raised value. The
    // price was read at the old level. At the largest int the level stays where it is.
    level = SaturatingAdd(level, 1);
    // With the payment, as TotalAsset::SaveWithWallet explains.
    GameSave().SaveCity();
    Game().click->SaveWallet();
    PlayEffect("Upgrade");
    // Only the step from level 0 to 1 tells the story and marks the city as owned. ShowOwned must
    // come before SetCurrent, which counts the isPurchase flags for its caption.
    if (level == 1) {
      Game().ObjMgr().ShowCardMessage(GetCardStr(num));
      ShowOwned(num);
      FBAnalytics::SendEvent(Key("City_", num + 1));
      Game().totalAsset->SetCurrent();
    }
  }
  NoticeController::Instance()->Rescan(NoticeController::kCity);
  UpdateScreenCity();
}

void CityBuy::RepeatPurchase(int num) {
  PlayEffect("Upgrade");
  PurchaseCity(num);
}

void CityBuy::Restore() {
  for (int slot = 0; slot < Config::CITY_CNT; ++slot) {
    if (GameSave().lv_city[slot] > 0) ShowOwned(slot);
  }
  ShowWall();
}

void CityBuy::ShowOwned(int slot) {
  Game().card->UnlockCity(slot);
  Game().totalAsset->citys[slot]->isPurchase = true;
}

void CityBuy::UpdateScreenCity() {
  UpdateTitleAndLv();
  const Save& save = GameSave();
  for (int slot = 0; slot < Config::CITY_CNT; ++slot) {
    const float price = save.CityPurchaseCosts(slot);
    itemInfo[slot]->SetText(
        Tr("U116") + GoldText(price) + "\n" +
        IncomeStepText(incomeStyle, save.GetCityTickValue(slot), save.GetNextCityTickValue(slot)));
    cityColors[slot]->color = RowTint(price);
  }
}

void CityBuy::UpdateTitleAndLv() {
  for (int slot = 0; slot < Config::CITY_CNT; ++slot) {
    nowInfo[slot]->SetText(LevelText(Tr(kCityTerms[CityInSlot(slot)]), GameSave().lv_city[slot]));
  }
  ShowWall();
}

void CityBuy::LocalizeImg() {
  for (int slot = 0; slot < Config::CITY_CNT; ++slot) {
    _iconImg[slot]->SetSprite(_iconSpr[CityInSlot(slot)]);
  }
}

void CityBuy::ShowWall() {
  for (int slot = 0; slot < Config::CITY_CNT; ++slot) {
    // The level is read by slot, but the objects are picked by base index: in Japanese, slot 9
    // holds Tokyo, so its level decides WallCity[6]. No two slots share a city, so no object is
    // set twice.
    const bool owned = GameSave().lv_city[slot] > 0;
    WallCity[CityInSlot(slot)]->SetShown(owned);
    MapCity[CityInSlot(slot)]->SetShown(owned);
  }
}

std::string CityBuy::GetCardStr(int num) {
  return CardList::CITY(CityInSlot(num));
}

void CityBuy::OnClickWorldMap() {
  UpdateTitleAndLv();
  // The back key closes the map with the globe still over it.
  EarthClose();
  WallWorldMap->Show();
}

void CityBuy::CityButtonOnTheMap(int num) const {
  // `num` is already a base index; passing it through CityInSlot would tell another city's story
  // in some languages.
  Game().ObjMgr().ShowCardMessage(CardList::CITY(num), true);
}

}  // namespace drovik
