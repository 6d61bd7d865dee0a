#include "screens/income/asset_shops.h"

#include "income/alba_data.h"
#include "income/assets/alba20.h"
#include "income/assets/artifact.h"
#include "income/assets/asset_category.h"
#include "income/assets/asset_controller.h"
#include "income/assets/item_buy.h"
#include "income/assets/mna_buy.h"
#include "income/assets/picture_buy.h"
#include "income/assets/total_asset.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "platform/text/number_format.h"
#include "screens/income/buff_boards.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {
namespace {

using namespace kit;

// A buy button can be pressed from the price that a pet's discount leaves, so that it never stands
// between a pet's owner and a purchase. Its colour goes by the real price.
constexpr float kLowestPrice = 0.95f;
// The hairline keeps an orange tag legible on a tinted row.
constexpr TextStyle kTitle{
    .size = 25, .color = kInk, .align = Align::Left, .outline = 0.4f, .outline_color = kInk};
constexpr float kTextRight = 88;
constexpr Rect kRowButton{179, -14, 172, 72};

struct Offer {
  int index;
  std::string title;
  float list_price;
  Operation buy, sell;
};

struct AssetRow {
  Object& object;
  Object& thumbnail;
  Text& title;
};

// The summary, and the button that sells everything. Returns the list.
Object& AddShop(AssetShop& shop, Operation sell_all, Object* board = nullptr,
                std::string board_name = {}) {
  const ShopFrame frame = AddShopFrame(shop.object(), 132);
  shop.totalTxt = AddText(frame.board, "Summary", {-74, 0, 372, 112}, Light(21, Align::Left));
  const Rect place{194, board ? -31.0f : 0.0f, 144, board ? 57.0f : 72.0f};
  Clicky(AddTextButton(frame.board, std::move(sell_all), place, kCoral, Tr("AssetSellAll")));
  if (board) {
    Clicky(AddTextButton(frame.board, {"Open" + board->name(), [board] { board->Show(); }},
                         {place.x, -place.y, place.width, place.height}, kBlue,
                         std::move(board_name)));
  }
  return frame.rows;
}

AssetRow AddAssetRow(Object& list, AssetShop& shop, Offer offer, Color ground = kSky) {
  Image& bar = AddRow(list, Key("Asset", offer.index));
  Object& row = bar.object();
  auto& controller = row.Add<AssetController>();
  shop.rowImgs[offer.index] = bar;
  shop.portfolio()[offer.index].row = controller;
  controller.defalutPrice = offer.list_price * kLowestPrice;

  Text& title = AddText(row, "Title", RowTextPlace(42, 32, 264), kTitle, offer.title);
  controller.riseTxt =
      AddText(row, "Rise", RowTextPlace(12, 24, kTextRight), Soft(18, Align::Left));

  const bool priceless = offer.index == shop.portfolio().category().priceless;
  Object& prices = row.AddChild("Prices");
  prices.SetShown(!priceless);
  controller.oldPriceTxt =
      AddText(prices, "OldPrice", RowTextPlace(-14, 24, kTextRight), Soft(18, Align::Left));
  controller.newPriceTxt =
      AddText(prices, "NowPrice", RowTextPlace(-41, 28, kTextRight), Dark(21, Align::Left));

  Button& buy = AddButton(row, std::move(offer.buy), kRowButton, kGreen);
  FollowTint(buy, bar);
  controller.purchaseBtn = buy;
  controller.btnPricTxt = AddPriceTag(buy);
  controller.saleBtn = AddTextButton(row, std::move(offer.sell), kRowButton,
                                     priceless ? kStone : kAmber, Tr("AssetSell"));
  return {row, AddThumbnail(row, ground), title};
}

// What owning it adds to gold per tap, along the foot of its thumbnail.
void AddPerk(Object& thumbnail, int percent) {
  AddAmount(thumbnail, "Perk", {0, -46, 106, 28}, "icons/tap", "+" + ToText(percent) + "%");
}

void BuildBuildings(Stage& stage, TotalAsset& assets) {
  auto& shop = PanelOf(stage, eMainMenu::m_Building).Add<ItemBuy>(assets.lands);
  assets.itemBuy = shop;
  Object& list = AddShop(shop, OPERATION(assets, AllLand));
  const std::array sales{OPERATION(assets, ClickHouse), OPERATION(assets, ClickApt),
                         OPERATION(assets, ClickSanga), OPERATION(assets, ClickB5),
                         OPERATION(assets, ClickB10),   OPERATION(assets, ClickB20),
                         OPERATION(assets, ClickB50)};
  for (int i = 0; i < Config::LAND_CNT; ++i) {
    for (int look = 0; look < ItemBuy::kLooks; ++look) {
      shop.iconSprite_step[look][i] = Key("buildings/house", i + 1) + Key("_", look);
    }
    const AssetRow row = AddAssetRow(
        list, shop, {i, "", Config::LAND_COSTS[i], OPERATION(shop, LandBuy, i + 1), sales[i]});
    shop.titleTexts[i] = row.title;
    shop.iconImgs[i] = AddSprite(row.thumbnail, "Icon", BuildingIconPlace(i), {});

    Image& house = AddBelonging(stage.skyline, Key("Building", i + 1), plan::BuildingPlace(i), {});
    house.object().SetSiblingIndex(0);  // the taller ones stand behind
    shop.img_wall[i] = house;
    assets.lands[i].wall = house.object();
  }
}

void BuildPictures(Stage& stage, TotalAsset& assets) {
  auto& shop = PanelOf(stage, eMainMenu::m_Picture).Add<PictureBuy>(assets.pictures);
  assets.pictureBuy = shop;
  Object& list = AddShop(shop, OPERATION(assets, AllPicture));
  for (int i = 0; i < Config::PICTURE_CNT; ++i) {
    const std::string name = Key("Picture", i + 1);
    const Sprite sprite = Key("pictures/picture", i + 1);
    const AssetRow row =
        AddAssetRow(list, shop,
                    {i, Tr(name), Config::PICTURE_COSTS[i], OPERATION(shop, PBuy, i + 1),
                     OPERATION(assets, ClickP, i + 1)},
                    kPaper);
    AddSprite(row.thumbnail, "Icon", row.thumbnail.box().Inset(6), sprite);

    Object& hung = AddBelonging(stage.wall, name, plan::kPictures[i], sprite).object();
    hung.rotation = i % 2 == 0 ? 3 : -3;
    assets.pictures[i].wall = hung;
  }
}

Object& AddPhotograph(Stage& stage, int alba, const Sprite& body) {
  constexpr std::array kGrounds{kGold, kSky, kCream};
  Object& photo = AddHidden(stage.wall, Key("Photograph", alba), plan::PremiumPlace(alba));
  photo.Add<SpringUp>();
  photo.Add<Image>(Framed(kGrounds[alba % kGrounds.size()], 5, 2));
  AddBust(photo, body, "happy");
  return photo;
}

Object& AddSweetheart(Stage& stage) {
  const Vec2 feet = plan::kSweetheartFeet;
  Object& spot = AddHidden(stage.wall, "Sweetheart", {feet.x, feet.y, 0, 0});
  spot.Add<Bob>(6.0f, 2.4f);
  AddIdle(AddFigure(spot, "Figure", {}, plan::kSweetheartScale, "figures/premium11", "love"), 3.3f,
          false);
  return spot;
}

void BuildPremiumWorkers(Stage& stage, TotalAsset& assets) {
  auto& shop = PanelOf(stage, eMainMenu::m_AlbaHappy).Add<Alba20>(assets.alba20s);
  assets.alba20 = shop;
  shop.artifact = BuildArtifactBoard(stage);
  Object& list = AddShop(shop, OPERATION(assets, AllAlba20), &shop.artifact->object(), Tr("U54"));
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    const std::string title = Tr(Key("Premium", i + 1));
    const Sprite body = Key("figures/premium", i + 1);
    const AssetRow row = AddAssetRow(
        list, shop,
        {i, title, Alba20Data::alba20DefaultCosts[i], OPERATION(shop, OnClickAlba20Purchase, i),
         OPERATION(assets, OnClickSaleAlba20, i)},
        kGold);
    AddPortrait(row.thumbnail, {0, 6, 100, 104}, body, "happy");
    AddPerk(row.thumbnail, Config::ARTIFACT_BUFFS[i]);
    const std::string condition =
        WithParameters(Tr("PremiumLock"), {{"Name", AlbaData::ALBA_NAMES(i)}});
    shop.alba20Rocks[i] = AddLockCover(row.object, title, condition).object;
    assets.alba20s[i].wall = AddPhotograph(stage, i, body);
  }
  shop.ailenGirF = AddSweetheart(stage);
}

void BuildCompanies(Stage& stage, TotalAsset& assets) {
  auto& shop = PanelOf(stage, eMainMenu::m_Mna).Add<MnaBuy>(assets.mnas);
  assets.MB = shop;
  Object& list =
      AddShop(shop, OPERATION(assets, AllMna), &BuildCompanyBoard(stage), Tr("CompanyBoard"));
  for (int i = 0; i < Config::MNA_CNT; ++i) {
    const std::string name = Key("Company", i + 1);
    const Sprite sprite = Key("companies/company", i + 1);
    const AssetRow row =
        AddAssetRow(list, shop,
                    {i, Tr(name), Config::MNA_COSTS[i], OPERATION(shop, MBuy, i + 1),
                     OPERATION(assets, ClickMna, i + 1)});
    AddSprite(row.thumbnail, "Icon", {0, 10, 96, 96}, sprite);
    AddPerk(row.thumbnail, Config::MNA_BUFF[i]);
    assets.mnas[i].wall = AddBelonging(stage.skyline, name, plan::CompanyPlace(i), sprite).object();
  }
}

}  // namespace

void BuildAssetShops(Stage& stage, TotalAsset& assets) {
  // Each a step of its own, for the host to spread.
  stage.Then([&assets](Stage& later) { BuildBuildings(later, assets); });
  stage.Then([&assets](Stage& later) { BuildPictures(later, assets); });
  stage.Then([&assets](Stage& later) { BuildPremiumWorkers(later, assets); });
  stage.Then([&assets](Stage& later) { BuildCompanies(later, assets); });
}

}  // namespace drovik
