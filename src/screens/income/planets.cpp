#include "screens/income/planets.h"

#include "core/currency_converter.h"
#include "income/assets/total_asset.h"
#include "income/planets/planet_container.h"
#include "income/purchase_check.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Rect kRowButton{179, 0, 172, 76};

// States a planet's donation, which cannot be written before the scene has come to life, and greys
// its buy button along with its picture.
class PlanetRow final : public Component {
 public:
  PlanetRow(PlanetContainer& shop, int planet, Text& donation, Button& buy)
      : shop_(shop), planet_(planet), donation_(donation), buy_(buy) {}

 private:
  void OnEnable() override {
    donation_->SetText(WithParameters(Tr("PlanetDonates"),
                                      {{"Amount", GoldText(Config::PLANETS_VALUE[planet_])}}));
  }
  void OnLateFrame() override {
    buy_->SetInteractable(shop_->m_PlanetsImage_Color[planet_]->color == shop_->affordable);
  }

  Ref<PlanetContainer> shop_;
  int planet_;
  Ref<Text> donation_;
  Ref<Button> buy_;
};

Sprite PlanetSprite(int planet) {
  return Key("planets/planet", planet + 1);
}

Sprite AlienSprite(int planet) {
  return Key("planets/alien", planet + 1);
}

Object& AddPlanetRow(Object& list, PlanetContainer& shop, int planet) {
  Object& row = AddRow(list, Key("Planet", planet)).object();
  Object& thumbnail = AddThumbnail(row, kPlum);
  const Rect picture{thumbnail.position.x, 0, 94, 94};
  AddText(row, "Title", RowTextPlace(18, 32, 84), Dark(26, Align::Left),
          Tr(Key("Planet", planet + 1)));
  Text& donation = AddText(row, "Donation", RowTextPlace(-16, 28, 84), Soft(19, Align::Left));

  Object& offered = row.AddChild("Offered");
  shop.m_Planets[planet] = offered;
  shop.m_PlanetsImage_Color[planet] = AddSprite(offered, "Icon", picture, PlanetSprite(planet));
  Button& buy = AddButton(offered, OPERATION(shop, Buy_Planet, planet), kRowButton, kGreen);
  shop._planetBtnCostText[planet] = AddPriceTag(buy);
  row.Add<PlanetRow>(shop, planet, donation, buy);

  Object& bought = AddHidden(row, "Bought");
  shop.m_BoughtPlanets[planet] = bought;
  AddSprite(bought, "Icon", picture, PlanetSprite(planet));
  AddSprite(bought, "Alien", {132, 0, 90, 90}, AlienSprite(planet))
      .object()
      .Add<Bob>(4.0f, 1.8f, 0.3f * static_cast<float>(planet));
  Clicky(AddIconButton(bought, OPERATION(shop, ShowCard, planet), {227, 0, 76, 76}, "icons/book"));
  shop.m_Icon[planet] =
      AddSprite(row, "Owned", {picture.x + 40, -40, 38, 38}, "icons/check").object();
  return row;
}

void AddCollection(Stage& stage, PlanetContainer& shop) {
  // Around Drovik, the first ones nearest.
  constexpr std::array<Vec2, Config::PLANET_CNT> kAliens{
      {{-122, -92}, {132, -92}, {-176, 6}, {180, 6}, {-132, 104}, {132, 104}, {0, 116}}};

  Object& window = AddHidden(stage.windows, "Donations");
  shop.obj_ReceiveMoneyFromAlien = window;
  Object& panel = AddPopup(window, {540, 620}, Tr("PlanetDonations")).panel;
  Object& scene = AddStarrySky(panel, {0, 92, 492, 344});
  AddIdle(AddFigure(scene, "Drovik", {0, -152}, 0.74f, "figures/drovik1", "laugh"));
  for (int i = 0; i < Config::PLANET_CNT; ++i) {
    const Rect place{kAliens[i].x, kAliens[i].y, 104, 104};
    Object& alien = AddSprite(scene, Key("Alien", i), place, AlienSprite(i)).object();
    alien.Add<Bob>(5.0f, 1.2f, 0.37f * static_cast<float>(i));
    shop.obj_BGAliens[i] = alien;
  }
  AddText(panel, "Greeting", {0, -106, 492, 34}, Dark(25), Tr("PlanetGreeting"));
  shop.txt_ReceiveMoney = AddAmount(panel, "Pot", {0, -160, 420, 54}, "icons/coin");
  Clicky(AddTextButton(panel, OPERATION(shop, CancelReceiveMoney), {-124, -246, 220, 76}, kStone,
                       Tr("PlanetLater")));
  AddTextButton(panel, OPERATION(shop, ReceiveMoeny), {124, -246, 220, 76}, kGreen,
                Tr("PlanetCollect"));
}

}  // namespace

void BuildPlanets(Stage& stage, TotalAsset& assets) {
  Object& panel = PanelOf(stage, eMainMenu::m_Planet);
  auto& shop = panel.Add<PlanetContainer>();
  assets.planetBuy = shop;
  shop.affordable = kWhite;
  shop.standard = kStone;

  const ShopFrame frame = AddShopFrame(panel, 116);
  AddText(frame.board, "Caption", {-76, 37, 368, 26}, Light(20, Align::Left),
          Tr("PlanetDonations"));
  assets.txt_DonationFromPlanet =
      AddText(frame.board, "Pot", {-76, 3, 368, 40}, Light(32, Align::Left));
  shop.txt_totalDonationPerSec =
      AddText(frame.board, "Rate", {-76, -34, 368, 26}, Light(19, Align::Left));
  Clicky(AddTextButton(frame.board, OPERATION(shop, ShowReceiveMoneyPopup), {194, 0, 144, 80},
                       kAmber, Tr("PlanetCollect")));

  for (int i = 0; i < Config::PLANET_CNT; ++i) {
    assets.planets[i] = AddPlanetRow(frame.rows, shop, i).Add<PurchaseCheck>();
    Object& aloft =
        AddBelonging(stage.sky, Key("WallPlanet", i + 1), plan::PlanetPlace(i), PlanetSprite(i))
            .object();
    aloft.Add<Bob>(2.0f, 5.0f, 0.4f * static_cast<float>(i));
    shop.m_PlanetWallIcon[i] = aloft;
  }
  AddCollection(stage, shop);
}

}  // namespace drovik
