#pragma once

#include <array>

#include "core/config.h"
#include "income/assets/portfolio.h"
#include "platform/engine/component.h"

namespace drovik {

class Alba20;
class CityBuy;
class CurrentQuest;
class ItemBuy;
class ItemManager;
class MnaBuy;
class PictureBuy;
class PlanetContainer;
class PurchaseCheck;
class Text;

// The seven kinds of income source. Alba is a part-time worker, land a building, alba20 a premium
// worker and mna a company.
enum class eAssetType { alba, land, picture, alba20, mna, city, planet, Max };

// The ledger of all that the player owns. It runs whatever is on the screen: assets appreciate and
// planets donate every second, though not while the game is closed. It also leads to every shop.
class TotalAsset final : public Component {
 public:
  TotalAsset();

  Wire<ItemManager> itemManager;
  Wire<ItemBuy> itemBuy;
  Wire<PictureBuy> pictureBuy;
  Wire<Alba20> alba20;
  Wire<MnaBuy> MB;
  Wire<CityBuy> cityBuy;
  Wire<PlanetContainer> planetBuy;

  std::array<Wire<CurrentQuest>, static_cast<int>(eAssetType::Max)> currents;
  Wire<Text> totalAsset;
  Wire<Text> txt_DonationFromPlanet;

  Portfolio lands, pictures, alba20s, mnas;
  std::array<Wire<PurchaseCheck>, Config::ALBA_CNT> albas;
  std::array<Wire<PurchaseCheck>, Config::CITY_CNT> citys;
  std::array<Wire<PurchaseCheck>, Config::PLANET_CNT> planets;

  // Donated and not yet collected.
  float TotalDonationFromPlanet = 0;
  // The market values have been loaded.
  bool isInit = false;

  // Puts all that the freshly loaded run state owns into the shops, the album and the street.
  void Restore();

  // The factor that the cat puts on appreciation.
  static float GetPetBuff();
  float GetTotalAsset() const;
  // Writes the market values and the donations, without flushing. Not during a dungeon match.
  void SaveAssets();
  // Writes the owned-count captions.
  void SetCurrent();
  // Rewrites the prices on all buy buttons, which a new pet may have lowered.
  void SetCostBtnTexts();
  // Pays the donations into the wallet.
  void GetDonation();

  // Selling. Buildings, pictures and companies are counted from 1, premium workers from 0. What is
  // not owned is left alone.
  void ClickLand(int number) { Sell(lands, number - 1); }
  void ClickP(int number) { Sell(pictures, number - 1); }
  void OnClickSaleAlba20(int alba20Index);
  void ClickMna(int number) { Sell(mnas, number - 1); }
  void AllLand() { SellAll(lands); }
  void AllPicture() { SellAll(pictures); }
  void AllAlba20();
  void AllMna() { SellAll(mnas); }

 private:
  void OnStart() override;
  void OnFrame() override;

  Routine TotalAssetUp();
  Routine UpdateFunc();
  Routine UpdateFuncSaveAssets();

  std::array<Portfolio*, 4> Portfolios() { return {&lands, &pictures, &alba20s, &mnas}; }
  bool Sell(Portfolio& portfolio, int index);
  void SellAll(Portfolio& portfolio);
  void SetDonation(float amount);
  void WriteAssets();
};

}  // namespace drovik
