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
// The buildings: a house, flats, a shopping arcade, and blocks of 5 to 50 storeys.
enum class eLandType { house, apt, sanga, b5, b10, b20, b50, Max };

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
  // The market values of what is owned, and ("Old") the prices paid for it.
  float GetBuildingAsset() const { return lands.Worth(); }
  float GetPictureAsset() const { return pictures.Worth(); }
  float GetAlba20Asset() const { return alba20s.Worth(); }
  float GetMnaAsset() const { return mnas.Worth(); }
  float GetTotalAsset() const;
  float OldBuildingAsset() const { return lands.Paid(); }
  float OldPictureAsset() const { return pictures.Paid(); }
  float OldAlba20Asset() const { return alba20s.Paid(); }
  float OldMnaAsset() const { return mnas.Paid(); }

  // Writes the market values and the donations, without flushing. Not during a dungeon match.
  void SaveAssets();
  // The same and the wallet, once gold has changed hands for an asset or the donations, so that no
  // commit can hold the one without the other.
  void SaveWithWallet();
  // Writes the owned-count captions.
  void SetCurrent();
  // Pays the donations into the wallet.
  void GetDonation();

  // One row's price paid and market value.
  void UpdateLandPriceText(int i) const { lands.UpdatePriceText(i); }
  void UpdatePicturePriceText(int i) const { pictures.UpdatePriceText(i); }
  void UpdateAlba20PriceText(int i) const { alba20s.UpdatePriceText(i); }
  void UpdateMnaPriceText(int i) const { mnas.UpdatePriceText(i); }
  // Those of a whole shop, every second. Only one shop is open at a time, so starting one of these
  // stops the one before.
  Routine Cor_LandPriceText() const { return lands.Cor_PriceText(); }
  Routine Cor_PicturePriceText() const { return pictures.Cor_PriceText(); }
  Routine Cor_Alba20PriceText() const { return alba20s.Cor_PriceText(); }
  Routine Cor_MnaPriceText() const { return mnas.Cor_PriceText(); }
  void StartTextUpdate(Routine price_texts);
  void StopTextUpdate() const { text_update_.Stop(); }

  // The prices on the buy buttons, which a new pet may have lowered.
  void SetRealEstateCostBtnText() const { lands.SetCostBtnText(); }
  void SetArtCostBtnText() const { pictures.SetCostBtnText(); }
  void SetAlba20CostBtnText() const { alba20s.SetCostBtnText(); }
  void SetMnaCostBtnText() const { mnas.SetCostBtnText(); }
  void SetCityCostBtnText() const;
  void SetPlanetCostBtnText() const;

  // Selling. Pictures and companies are counted from 1, premium workers from 0. What is not owned
  // is left alone.
  void ClickHouse() { Sell(eLandType::house); }
  void ClickApt() { Sell(eLandType::apt); }
  void ClickSanga() { Sell(eLandType::sanga); }
  void ClickB5() { Sell(eLandType::b5); }
  void ClickB10() { Sell(eLandType::b10); }
  void ClickB20() { Sell(eLandType::b20); }
  void ClickB50() { Sell(eLandType::b50); }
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

  void InitLand() { lands.Init(); }
  void InitPicture() { pictures.Init(); }
  void InitAlba20() { alba20s.Init(); }
  void InitMna() { mnas.Init(); }

  Routine TotalAssetUp();
  Routine UpdateFunc();
  Routine UpdateFuncSaveAssets();

  std::array<Portfolio*, 4> Portfolios() { return {&lands, &pictures, &alba20s, &mnas}; }
  bool Sell(Portfolio& portfolio, int index);
  void Sell(eLandType land) { Sell(lands, static_cast<int>(land)); }
  void SellAll(Portfolio& portfolio);
  void SetDonation(float amount);
  void WriteAssets();

  TaskHandle text_update_;
};

}  // namespace drovik
