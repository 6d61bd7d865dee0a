#include <functional>
#include <span>

#include "income/assets/alba20.h"
#include "income/assets/item_buy.h"
#include "income/assets/mna_buy.h"
#include "income/assets/picture_buy.h"
#include "income/assets/total_asset.h"
#include "income/cities/city_buy.h"
#include "income/planets/planet_container.h"
#include "income/training/alba_training.h"
#include "income/training/alba_training_slot.h"
#include "income/workers/item_manager.h"
#include "support/shopping.h"

namespace drovik {
namespace {

// All that a purchase or a sale could change.
struct Holdings {
  float gold;
  std::vector<int> counts;
  std::vector<float> values;
  std::vector<double> sweat;
  std::size_t events;

  bool operator==(const Holdings&) const = default;
};

struct Refusal {
  const char* name;
  float gold;
  std::function<void(TotalAsset&)> attempt;

  friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }
};

constexpr float kPoor = 1;
constexpr float kRich = 1e21f;  // enough for the first planet, and so for any first purchase
constexpr float kNone = 0;

const Refusal kRefusals[] = {
    {"AWorkerNotPaidFor", kPoor, [](TotalAsset& a) { a.itemManager->PurchaseAlba(0); }},
    {"ACityNotPaidFor", kPoor, [](TotalAsset& a) { a.cityBuy->PurchaseCity(0); }},
    {"APlanetNotPaidFor", kPoor, [](TotalAsset& a) { a.planetBuy->Buy_Planet(1); }},
    {"ABuildingNotPaidFor", kPoor, [](TotalAsset& a) { a.itemBuy->LandBuy(2); }},
    {"APictureNotPaidFor", kPoor, [](TotalAsset& a) { a.pictureBuy->PBuy(2); }},
    {"APremiumWorkerNotPaidFor", kPoor, [](TotalAsset& a) { a.alba20->OnClickAlba20Purchase(1); }},
    {"ACompanyNotPaidFor", kPoor, [](TotalAsset& a) { a.MB->MBuy(2); }},
    {"TrainingWithoutSweat", kRich,
     [](TotalAsset&) {
       Game().albaTraining->slots[0]->UpgradeExp();
       Game().albaTraining->slots[0]->UpgradeGps();
     }},
    {"APlanetOwned", kRich, [](TotalAsset& a) { a.planetBuy->Buy_Planet(0); }},
    {"ABuildingOwned", kRich, [](TotalAsset& a) { a.itemBuy->LandBuy(1); }},
    {"APictureOwned", kRich, [](TotalAsset& a) { a.pictureBuy->PBuy(1); }},
    {"APremiumWorkerOwned", kRich, [](TotalAsset& a) { a.alba20->OnClickAlba20Purchase(0); }},
    {"ACompanyOwned", kRich, [](TotalAsset& a) { a.MB->MBuy(1); }},
    {"SalesOfWhatIsNotOwned", kNone,
     [](TotalAsset& a) {
       a.ClickApt();
       a.ClickP(2);
       a.OnClickSaleAlba20(1);
       a.ClickMna(2);
     }},
    {"TheSaleOfTheAlienGirl", kNone, [](TotalAsset& a) { a.OnClickSaleAlba20(10); }},
};

class Refusals : public Shopping, public testing::WithParamInterface<Refusal> {
 protected:
  Holdings Now() const {
    const Save& save = GameSave();
    Holdings now{Gold(), {}, {}, {}, analytics.events.size()};
    const auto add = [&now](std::span<const int> counts) {
      now.counts.insert(now.counts.end(), counts.begin(), counts.end());
    };
    add(save.albaLevels);
    add(save.alba20Level);
    add(save.counter);
    add(save.counterp);
    add(save.counterM);
    add(save.lv_city);
    add(save.isBoughtPlanets);
    add(save._albaTrainingLv);
    add(save._albaTrainingGpsLv);
    TotalAsset& assets = *Game().totalAsset;
    for (Portfolio* portfolio : {&assets.lands, &assets.pictures, &assets.alba20s, &assets.mnas}) {
      for (int i = 0; i < portfolio->size(); ++i) now.values.push_back((*portfolio)[i].nowPrice);
    }
    now.sweat.assign(save._albaTrainingExp.begin(), save._albaTrainingExp.end());
    return now;
  }
};

TEST_P(Refusals, ChangeNothing) {
  for (const char* key : {"counter1", "counterp1", "count20alba1", "count20alba11", "counterM1"}) {
    SeedPlain(key, 1);
  }
  SeedPlain("count1", 30);
  SeedPlain("isBoughtPlanet0", 1);
  SeedPlain("gold", GetParam().gold);
  Start();
  const Holdings before = Now();
  GetParam().attempt(*Game().totalAsset);
  EXPECT_EQ(Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Shops, Refusals, testing::ValuesIn(kRefusals),
                         [](const auto& refusal) { return std::string(refusal.param.name); });

}  // namespace
}  // namespace drovik
