#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/config.h"
#include "platform/engine/component.h"

namespace drovik {

class Image;
class Text;

// The shop of the cities, which are bought and levelled like workers, and the world map on which
// they appear. See city_order.h for slots and base order.
class CityBuy final : public Component {
 public:
  template <typename T>
  using PerCity = std::array<T, Config::CITY_CNT>;

  // By slot.
  PerCity<Wire<Image>> _iconImg, cityColors;
  PerCity<Wire<Text>> itemInfo, nowInfo;
  // The tags around a row's income, for which "@" stands.
  std::string_view incomeStyle = "@";
  // In base order.
  PerCity<std::string> _iconSpr;
  PerCity<Wire<Object>> WallCity;  // on the street
  PerCity<Wire<Object>> MapCity;

  Wire<Object> WallWorldMap;
  Wire<Object> earth;

  // One level of the city in slot `num`.
  void PurchaseCity(int num);
  // What holding the buy button does, ten times a second.
  void RepeatPurchase(int num);
  // Shows what the freshly loaded run state owns.
  void Restore();

  void UpdateScreenCity();
  void UpdateTitleAndLv();
  void LocalizeImg();
  // The story of the city in a slot.
  static std::string GetCardStr(int num);

  void OnClickWorldMap();
  void WorldMapClose() { WallWorldMap->Hide(); }
  void Earth() { earth->Show(); }
  void EarthClose() { earth->Hide(); }
  // Tells a city's story even if story cards are switched off. `num` is in base order.
  void CityButtonOnTheMap(int num) const;

 private:
  void OnEnable() override;
  Routine UpdateFunc();
  void ShowOwned(int slot);
  void ShowWall();
};

}  // namespace drovik
