#pragma once

#include <array>
#include <string>

#include "core/config.h"
#include "platform/engine/component.h"

namespace drovik {

// The state of the run, which the features read and write directly, with its stored keys and the
// prices and incomes that follow from it. Indexes count from 0 unless an operation says otherwise.
// config.h explains the words alba, kaksung, mna and dosa.
class Save final : public Component {
 public:
  template <typename T>
  using PerAlba = std::array<T, Config::ALBA_CNT>;
  template <typename T>
  using PerAchievement = std::array<T, Config::ACHIEVEMENT_CNT>;

  static constexpr int kNoPet = -100;
  static constexpr int kCouponSlotsPerAlba = 3;
  // The grant of the timed gold buff that raises it from x1.5 to x2.
  static constexpr int kFullBuffCount = 6;
  // The worker levels that bring something.
  static constexpr int kNextAlbaLevel = 10;
  static constexpr int kKaksungLevel = 20;
  static constexpr int kTrainingLevel = 25;
  static constexpr int kAlba20Level = 30;
  // The `type` of HasItem.
  enum ItemType { kDress, kRoom, kPet };

  Wire<Object> saveMsg;

  // Set while the stores are being read, wiped or replaced: most savers then write nothing.
  bool pause = true;

  int ceocount = 0;  // Drovik's level
  std::array<int, Config::SKILL_CNT> _skillLv{};

  PerAlba<int> albaLevels{};
  PerAlba<float> albaCosts{};  // before the antique and the pet
  PerAlba<double> _albaTrainingExp{};
  PerAlba<int> _albaTrainingLv{};
  PerAlba<int> _albaTrainingGpsLv{};
  PerAlba<int> _albaTrainingAutoTime{};
  PerAlba<float> _albaTrainingGetExpTime{};

  // Buildings, pictures, premium workers and companies are owned while their count is above 0.
  std::array<int, Config::LAND_CNT> counter{};
  std::array<int, Config::PICTURE_CNT> counterp{};
  PerAlba<int> alba20Level{};
  std::array<int, Config::MNA_CNT> counterM{};
  // Whether each was bought with its pet's discount.
  std::array<bool, Config::LAND_CNT> isLandSaleByPet{};
  std::array<bool, Config::PICTURE_CNT> isArtSaleByPet{};
  PerAlba<bool> isAlba20SaleByPet{};
  std::array<bool, Config::MNA_CNT> isCompanySaleByPet{};
  std::array<float, Config::LAND_CNT> landCosts{};  // the only prices that are read from the store

  std::array<int, Config::CITY_CNT> lv_city{};
  std::array<int, Config::PLANET_CNT> isBoughtPlanets{};

  // The proxy earner's three stats: level, price of the next level, value.
  std::array<int, Config::DOSA_STAT_CNT> countDosa{};
  std::array<float, Config::DOSA_STAT_CNT> costDosa{};
  std::array<float, Config::DOSA_STAT_CNT> tickValueDosa{};

  // The treasure goblin and its bets.
  int countTreasure = 0;
  int hideTreasure = 0;
  int tr_level = 1;
  int tr_exp = 0;
  int failJackpot = 0;
  int failJackpotCombo = 0;  // not stored
  int failJackpotComboMax = 0;

  PerAchievement<int> achievementLv{};
  PerAchievement<float> achievementBestRecordFloat{};

  std::array<int, Config::RARE_ITEM_TOTAL_COUPON> itemData_LvUpCoupon{};
  std::array<int, Config::CLOTH_CNT> itemData_Dress{};
  std::array<int, Config::RARE_ITEM_TOTAL_ROOM> itemData_Room{};
  std::array<int, Config::PET_CNT> itemData_Pet{};
  int pet = kNoPet;     // the equipped one; below 0 for none
  bool m_PetOn = true;  // the pet display's switch, which the display flips and stores

  int _buffSecond = 0;  // left of the timed gold buff
  int _buffAdCnt = 0;   // grants that count towards its strength
  int _mana1Cnt = 0;    // single-mana gifts taken today

  // Loading: save_loading.cpp.

  // The stored room and outfit, counted from 1 and always valid.
  static int LoadBG();
  static int LoadOtjang();
  void LoadSkillLv();

  // Saving: save_saving.cpp. These write nothing while paused.

  void SaveCEO();
  void SaveBuilding();
  void SavePicture();
  void SaveAlba();
  void SaveAlba20();
  void SaveMNA();
  void SaveCity();
  void SavePlanet();
  void SaveTreasure();
  void SaveDosa();
  void SaveFailJackpot();
  void SaveAchievement();
  void SaveMoney(float totalGold, int cash, int cash_super);
  void SaveBG(int bg);
  void SaveOtjang(int ot);
  void SavePet(int equipped);
  // The play time and SaveAllGameData, then a flush of both stores.
  void SaveData();

  // These write even while paused.
  void SaveSkillLv();
  void SaveSkillBarState();
  void SaveTrLv();
  void SaveItemData();
  void SavePlayTime();
  // Stamps the moment from which the offline reward counts.
  static void SaveLastConnectTime();
  // Stamps it, and the moment from which the next start counts the time away by the clock that the
  // player cannot set.
  static void StampLastSeen();

  void SaveAllGameData();
  // The gold buff's seconds, and the day's counts of its bonus rewards and of free mana.
  void SaveBuff() const;
  float GetCurrentPlayTime() const;
  // Saves now and then once a minute. A second call changes nothing.
  void StartAutoSave();
  // The inventory's counts as they are stored: "0|2|1".
  std::string GetStringLvUpCoupon() const;
  std::string GetStringDress() const;
  std::string GetStringRoom() const;
  std::string GetStringPet() const;

  // Clear-all: wipes.cpp. Pauses, and deletes all progress; the caller reloads the scene.
  void AllDel();
  // These open the clear-all window and that of the save copies.
  void OpenRestart() const;
  void OpenSaveOption() const;

  // Prices: save_prices.cpp. "Purchase" is the price now, "Purchased" the price that was paid.

  float DrovikCost() const;
  int SkillUpgardeCost(int skill) const;
  float AlbaCosts(int alba) const;
  float RealEstatePurchaseCosts(int land) const;
  float ArtPurchaseCosts(int picture) const;
  float Alba20PurchaseCosts(int alba) const;
  float CompanyPurchaseCosts(int mna) const;
  float RealEstatePurchasedCosts(int land) const;
  float ArtPurchasedCosts(int picture) const;
  float Alba20PurchasedCosts(int alba) const;
  float CompanyPurchasedCosts(int mna) const;
  // On a buy, these record whether the discount applied.
  void SetIsRealEstateSaleByPet(int land);
  void SetIsArtSaleByPet(int picture);
  void SetIsAlba20SaleByPet(int alba);
  void SetIsCompanySaleByPet(int mna);
  float GetCityCost(int city) const;  // before the discount
  float CityPurchaseCosts(int city) const;
  float PlanetPurchaseCosts(int planet) const;
  // These follow a change of level.
  void SetAlbaData(int alba);
  void SetDosaCost();

  // Incomes: save_incomes.cpp. "Next" is the value one level higher.

  float AlbaTicValue(int alba) const;
  float NextAlbaTicValue(int alba) const;
  float AlbaTicValueWithBuff(int alba) const;
  float NextAlbaTicValueWithBuff(int alba) const;
  float GetCityTickValue(int city) const;
  float GetNextCityTickValue(int city) const;
  float GetGoldPerSec() const;
  float BuffValue() const;
  float GetGoldOfFlyingCan(bool isAd) const;
  float HowManyDonationFromPlanet() const;
  float GetTotalGoldbarPerClick() const;
  float GetPureGoldbarPerClick() const;  // without the dungeon's own upgrades
  // Fractions. A pet's ability counts only while it is equipped and shown.
  float GetGPSBuffByBG() const;
  float GetGPCBuffByCloth() const;
  float GetGPCBuffByPet() const;
  float GetAssetBuffByPet() const;
  float GetConnectBuffByPet() const;
  float GetGoldenManaBuffByPet() const;
  float GetFailBuffByPet() const;
  float GetRareBuffByPet() const;

  // Training: save_training.cpp.

  double GetAlbaExpAmount(int alba) const;
  double GetAlbaExpNextAmount(int alba) const;
  float GetAlbaGpsLvAmount(int alba) const;  // percent
  float GetAlbaGpsNextAmount(int alba) const;
  double GetPracticeExpUpCost(int alba) const;
  double GetPracticeGpsUpCost(int alba) const;
  float GetPracticeTotalGpsBuff() const;  // a factor
  float GetExpTime(int alba) const;
  static int GetMaxBuff(int alba) { return 10 * alba + 10; }

  // Levels and belongings: save_holdings.cpp.

  int GetAlbaLv(int alba) const { return albaLevels[alba]; }
  // The caller pays, saves and refreshes its screen.
  void AlbaLvUp(int alba);
  void AddAlbaLv(int alba, int levels);
  // Lowers the threshold of the workers' notice mark to the cheapest next level.
  void UpdateAlbaCost() const;
  int GetAlbaLvSum() const;
  int GetCityLvSum() const;
  int GetAlbaLvUpCoupon(int alba, int slot) const;
  void AddAlbaLvUpCoupon(int alba, int slot, int add);
  bool HasItem(int type, int slot) const;
  int CountPets() const;
  void TrExpUp();
  bool IsAlbaKaksung(int number) const;  // counted from 1
  bool IsMnaBuffed(int number) const;    // counted from 1
  bool IsRealEstatePurchased(int land) const;
  bool IsGetAllAlbaOpen() const;
  bool IsGetAllBuildingOpen() const;
  bool IsGetAllPictureOpen() const;
  bool IsGetAllHappyOfAlbaOpen() const;
  bool IsGetAllMnaOpen() const;
  bool IsGetAllCityOpen() const;
  bool IsGetAllPlanetOpen() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnBackground() override;
  void OnDestroy() override;

  void InitAlba();
  void InitAlba20();
  void LoadAssets();
  void LoadAchievements();
  void LoadItemData();
  void AutoSave();
  void HideAutoSaveMsg() { saveMsg->Hide(); }
  bool OwnsPet(int which) const { return itemData_Pet[which] == 1; }
  float PetAbility(int which) const;

  // All that the state does to the scene: save_scene.cpp.
  void ShowLoadedState();
  void ShowAlbaMilestone(int alba);

  float lastPlayTime = 0;  // seconds played before this scene
  int showSkillBar = 0;
  bool isAutoSave = false;
  bool cleared_ = false;
};

}  // namespace drovik
