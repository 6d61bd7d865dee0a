#include "screens/income/cities.h"

#include <cmath>
#include <numbers>

#include "core/ui/hold_to_repeat.h"
#include "income/assets/total_asset.h"
#include "income/cities/city_buy.h"
#include "income/cities/city_order.h"
#include "income/purchase_check.h"
#include "platform/engine/animator.h"
#include "platform/engine/services.h"
#include "screens/income/shop_parts.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Rect kMap{0, 24, 560, 360};
constexpr Vec2 kBadge{104, 120};

// East Asia is too crowded for a finger, so each city has a badge above or below the map, with a
// thread to its pin.
struct Landmark {
  float longitude, latitude;
  int column;  // from -2 to 2
  bool above;
};
constexpr std::array<Landmark, Config::CITY_CNT> kLandmarks{{
    {121.6f, 25.0f, 1, false},   // Taipei
    {151.2f, -33.9f, 2, false},  // Sydney
    {2.4f, 48.9f, -2, false},    // Paris
    {-0.1f, 51.5f, -1, true},    // London
    {114.2f, 22.3f, -1, false},  // Hong Kong
    {103.8f, 1.4f, 0, false},    // Singapore
    {139.7f, 35.7f, 2, true},    // Tokyo
    {116.4f, 39.9f, 0, true},    // Beijing
    {-74.0f, 40.7f, -2, true},   // New York
    {127.0f, 37.6f, 1, true},    // Seoul
}};

// The map runs from 80 degrees north to 60 degrees south.
Vec2 OnMap(const Landmark& landmark) {
  return {kMap.left() + (landmark.longitude + 180) / 360 * kMap.width,
          kMap.top() - (80 - landmark.latitude) / 140 * kMap.height};
}

void AddThread(Object& parent, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  const Vec2 middle = Lerp(from, to, 0.5f);
  AddSlab(parent, "Thread", {middle.x, middle.y, span.Length(), 3}, Flat(kCoral, 2))
      .object()
      .rotation = std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>;
}

void AddMapCity(Object& panel, CityBuy& shop, int city) {
  const Landmark& landmark = kLandmarks[city];
  const float side = landmark.above ? 1 : -1;
  const Rect place{112 * static_cast<float>(landmark.column),
                   kMap.y + side * (kMap.height + kBadge.y + 20) / 2, kBadge.x, kBadge.y};
  const auto fill = [&](Object& badge, const TextStyle& style) -> Image& {
    AddText(badge, "Name", {0, -39, kBadge.x - 10, 26}, style, Tr(kCityTerms[city]));
    return AddSprite(badge, "Icon", {0, 14, 82, 82}, shop._iconSpr[city]);
  };
  fill(AddSlab(panel, "Unowned", place, Flat(kPaper, 16)).object(), Soft(19)).color =
      kBlack.WithAlpha(0.2f);

  Object& owned = AddHidden(panel, Key("MapCity", city));
  shop.MapCity[city] = owned;
  const Vec2 pin = OnMap(landmark);
  AddThread(owned, {place.x, place.y - side * kBadge.y / 2}, pin);
  AddSlab(owned, "Pin", {pin.x, pin.y, 14, 14}, Framed(kCoral, 7, 2.5f));
  fill(Clicky(AddButton(owned, OPERATION(shop, CityButtonOnTheMap, city), place, kSky)).object(),
       Dark(19));
}

// Drovik on top of the world.
void AddGlobe(Object& map_window, CityBuy& shop) {
  Object& window = AddHidden(map_window, "Earth");
  shop.earth = window;
  const Popup popup = AddPopup(window, {520, 700}, Tr("Globe"));
  Clicky(popup.AddClose(OPERATION(shop, EarthClose)));
  Object& view = AddStarrySky(popup.panel, {0, 18, 472, 572});
  AddSprite(view, "Globe", {0, -96, 360, 360}, "cities/globe");
  AddIdle(AddFigure(view, "Drovik", {-12, 52}, 0.72f, "figures/drovik1", "laugh"));
  AddText(popup.panel, "Caption", {0, -306, 472, 44}, Dark(25), Tr("GlobeCaption"));
}

void AddWorldMap(Stage& stage, CityBuy& shop) {
  Object& window = AddHidden(stage.windows, "WorldMap");
  shop.WallWorldMap = window;
  const Popup popup = AddPopup(window, {588, 764}, Tr("WorldMap"));
  Clicky(popup.AddClose(OPERATION(shop, WorldMapClose)));
  AddSprite(popup.panel, "Map", kMap, "cities/world_map");
  for (int city = 0; city < Config::CITY_CNT; ++city) AddMapCity(popup.panel, shop, city);
  AddText(popup.panel, "Hint", {-92, -333, 368, 60}, Soft(20, Align::Left), Tr("WorldMapHint"));
  Clicky(AddCaptionedButton(popup.panel, OPERATION(shop, Earth), {190, -333, 172, 64}, kBlue,
                            "cities/globe", Tr("Globe")));
  AddGlobe(window, shop);
}

Object& AddCityRow(Object& list, CityBuy& shop, HoldToRepeat& hold, int slot) {
  Image& bar = AddRow(list, Key("City", slot));
  Object& row = bar.object();
  shop.cityColors[slot] = bar;
  shop._iconImg[slot] = AddSprite(AddThumbnail(row), "Icon", {0, 0, 98, 98}, {});
  shop.nowInfo[slot] = AddText(row, "Level", RowTextPlace(34, 32, 130), Dark(26, Align::Left));
  shop.itemInfo[slot] = AddText(row, "Cost", RowTextPlace(-18, 60, 132), Dark(23, Align::Left));
  Button& buy = AddTextButton(row, OPERATION(shop, PurchaseCity, slot), {201, 0, 128, 76}, kGreen,
                              Tr("AlbaLevelUp"));
  hold.Bind(buy, [&shop, slot] { shop.RepeatPurchase(slot); });
  FollowTint(buy, bar);
  return row;
}

}  // namespace

void BuildCities(Stage& stage, TotalAsset& assets) {
  Object& panel = PanelOf(stage, eMainMenu::m_City);
  auto& shop = panel.Add<CityBuy>();
  auto& hold = panel.Add<HoldToRepeat>();
  assets.cityBuy = shop;
  shop.incomeStyle = kIncomeStyle;

  const ShopFrame frame = AddShopFrame(panel, 80);
  AddText(frame.board, "Hint", {-104, 0, 312, 64}, Light(19, Align::Left), Tr("WorldMapHint"));
  Clicky(AddCaptionedButton(frame.board, OPERATION(shop, OnClickWorldMap), {164, 0, 204, 62}, kBlue,
                            "icons/globe", Tr("WorldMap")));
  for (int i = 0; i < Config::CITY_CNT; ++i) {
    assets.citys[i] = AddCityRow(frame.rows, shop, hold, i).Add<PurchaseCheck>();
    shop._iconSpr[i] = Key("cities/city", i + 1);
    Object& island =
        AddBelonging(stage.sky, Key("WallCity", i + 1), plan::CityPlace(i), shop._iconSpr[i])
            .object();
    island.Add<Bob>(3.0f, 4.0f, 0.3f * static_cast<float>(i));
    shop.WallCity[i] = island;
  }
  AddWorldMap(stage, shop);
}

}  // namespace drovik
