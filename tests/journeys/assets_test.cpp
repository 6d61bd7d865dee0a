#include <limits>

#include "core/ui/notice_controller.h"
#include "events/inventory/pet_list.h"
#include "income/assets/artifact.h"
#include "income/assets/item_buy.h"
#include "income/assets/mna_buff.h"
#include "income/assets/total_asset.h"
#include "support/shopping.h"

namespace drovik {
namespace {

// The second asset of a category.
struct Ware {
  const char* menu;
  const char* buy;
  const char* sell;
  const char* on_street;
  const char* count_key;
  const char* value_key;
  const char* event;
  int pet;
  float price, step;
};

constexpr Ware kWares[] = {
    {"m_Building", "LandBuy:2", "ClickApt", "Skyline/Building2", "counter2", "nowpriceapt",
     "Building_2", PetList::CRAN, 5e8f, 5e5f},
    {"m_Picture", "PBuy:2", "ClickP:2", "Wall/Picture2", "counterp2", "nowpriceP2", "Picture_2",
     PetList::MEERKAT, 3e11f, 3e7f},
    {"m_AlbaHappy", "OnClickAlba20Purchase:1", "OnClickSaleAlba20:1", "Wall/Photograph1",
     "count20alba2", "nowprice20Alba2", "Alba30_2", PetList::CHAMELEON, 6e11f, 6e7f},
    {"m_Mna", "MBuy:2", "ClickMna:2", "Skyline/Company2", "counterM2", "nowpriceMna2", "Mna_2",
     PetList::ROCK, 2e13f, 2e8f},
};

class TradeJourney : public Shopping, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TradeJourney, BuysAppreciatesSurvivesAndSells) {
  const auto [category, with_pet] = GetParam();
  const Ware& ware = kWares[category];
  const float price = with_pet ? ware.price * 0.95f : ware.price;
  if (with_pet) SeedPet(ware.pet);
  SeedPlain("count2", 30);
  SeedPlain("gold", price * 0.99f);
  Start();
  Open(ware.menu);
  (void)player().Tap(ware.buy);
  EXPECT_FALSE(IsShown(ware.on_street));

  Wait(0.2);
  Gold() = price;
  Open(ware.menu);
  Tap(ware.buy);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Game().totalAsset->GetTotalAsset(), price);
  EXPECT_EQ(analytics.Count(ware.event), 1);
  EXPECT_FALSE(CanPress(ware.buy));

  Wait(3);
  const float value = price + ware.step + ware.step + ware.step;
  EXPECT_EQ(Game().totalAsset->GetTotalAsset(), value);

  // A start brings one step, however long the game was closed.
  Restart(600);
  EXPECT_TRUE(IsShown(ware.on_street));
  EXPECT_EQ(PlainStore().GetFloat(ware.value_key), value + ware.step);
  Open(ware.menu);
  Gold() = 0;
  Tap(ware.sell);
  EXPECT_EQ(Gold(), value + ware.step);
  EXPECT_FALSE(IsShown(ware.on_street));
  EXPECT_EQ(PlainStore().GetInt(ware.count_key), 0);

  Tap(ware.buy);
  EXPECT_EQ(Game().totalAsset->GetTotalAsset(), price);
}

INSTANTIATE_TEST_SUITE_P(Categories, TradeJourney,
                         testing::Combine(testing::Range(0, 4), testing::Bool()));

using AssetsJourney = Shopping;

TEST_F(AssetsJourney, BuyingTwiceOrSellingWhatIsNotOwnedChangesNothing) {
  SeedPlain("gold", 1e9f);
  SeedPlain("counter1", 1);
  Start();
  TotalAsset& assets = *Game().totalAsset;
  const float worth = assets.GetTotalAsset();
  assets.itemBuy->LandBuy(1);
  assets.ClickApt();
  assets.AllMna();
  EXPECT_EQ(Gold(), 1e9f);
  EXPECT_EQ(assets.GetTotalAsset(), worth);
  EXPECT_EQ(analytics.Count("Building_1"), 0);
}

TEST_F(AssetsJourney, AnOpenShopKeepsItsRowsAndItsSummaryCurrent) {
  SeedRange("counter", 1, 2, 1);
  Start();
  Open("m_Picture");
  Open("m_Building");
  Wait(2);
  EXPECT_EQ(TextOf("Asset0/Prices/OldPrice"), "Paid 200M");
  EXPECT_EQ(TextOf("Asset0/Prices/NowPrice"), "Now 200M900K");
  EXPECT_EQ(
      TextOf("Board/Summary"),
      "Paid for buildings : 700M\nWorth now : 702M400K\n(Antique bonus +0%)\nProfit : 2M400K");
}

TEST_F(AssetsJourney, TheMenuMarkWaitsForTheFirstAssetNotOwned) {
  SeedRange("counterp", 1, 6, 1);
  SeedPlain("gold", 4e13f);
  Start();
  const float& threshold = NoticeController::Instance()->minPrices[NoticeController::kPicture];
  Open("m_Picture");
  Tap("PBuy:7");
  EXPECT_EQ(threshold, 0);
  EXPECT_TRUE(Shows("Pictures (MAX)"));
  Tap("ClickP:4");
  EXPECT_EQ(threshold, 5e11f);
}

TEST_F(AssetsJourney, ArtifactsAndCompaniesRaiseATapUntilTheyAreSold) {
  SeedRange("count20alba", 1, 17, 1);
  SeedPlain("counterM1", 1);
  SeedPlain("counterM15", 1);
  Start();
  const float base = Game().click->goldperClick;
  EXPECT_FLOAT_EQ(Game().click->GetTotalGPC(), base * 396.5f * 22);

  Open("m_Mna");
  Tap("AllMna");
  EXPECT_EQ(MnaBuff::GetBuffPercent(), 0);

  // The alien girl has no price, and stays.
  Open("m_AlbaHappy");
  Tap("AllAlba20");
  Tap("OnClickSaleAlba20:10");
  EXPECT_EQ(Artifact::GetBuffPercent(), 1000);
  EXPECT_EQ(Game().totalAsset->GetTotalAsset(), 0);
  EXPECT_TRUE(IsShown("Sweetheart"));
  Tap("OpenArtifacts");
  EXPECT_TRUE(IsShown("Artifact11/Found"));
  EXPECT_FALSE(IsShown("Artifact12/Found"));
}

TEST_F(AssetsJourney, RemodellingTheTapeAndTheCatSpeedUpBuildings) {
  SeedRange("counter", 2, 3, 1);
  SeedSecond("remodelingType", 9);
  SeedSecond("antiqueLv4", 200);
  SeedPet(PetList::CAT);
  SeedPlain("pet", 100 + PetList::CAT);
  Start();
  EXPECT_FLOAT_EQ(Game().totalAsset->lands[1].nowPrice, 5e8f + 5e5f * 3 * 2 * 1.2f);
  EXPECT_FLOAT_EQ(Game().totalAsset->lands[2].nowPrice, 1e9f + 1e6f * 2 * 2 * 1.2f);
  Open("m_Building");
  EXPECT_EQ(TextOf("Asset1/Title"), "Grand Residences (Value rises 3x)");
  EXPECT_EQ(TextOf("Asset2/Title"), "Busy Arcade (Value rises 2x)");
}

TEST_F(AssetsJourney, OnlyABuildingStartsBelowThePricePaid) {
  SeedPlain("nowpricehouse", 5.0f);
  SeedPlain("nowpriceP1", 5.0f);
  SeedPlain("nowprice20Alba11", 5.0f);
  Start();
  EXPECT_EQ(Game().totalAsset->lands[0].nowPrice, 5);
  EXPECT_EQ(Game().totalAsset->pictures[0].nowPrice, 2e11f);
  EXPECT_EQ(Game().totalAsset->alba20s[10].nowPrice, 0);
}

TEST_F(AssetsJourney, ValuesAreNotWrittenDuringAMatchOrAfterAWipe) {
  SeedPlain("counter1", 1);
  Start();
  const float stored = PlainStore().GetFloat("nowpricehouse");
  Game().click->bPlayingOthergame = true;
  Wait(6);
  EXPECT_EQ(PlainStore().GetFloat("nowpricehouse"), stored);
  EXPECT_GT(Game().totalAsset->GetTotalAsset(), stored);

  Game().click->bPlayingOthergame = false;
  GameSave().AllDel();
  Wait(6);
  EXPECT_FALSE(PlainStore().Has("nowpricehouse"));
  EXPECT_FALSE(PlainStore().Has("TotalDonationFromPlanet"));
}

TEST_F(AssetsJourney, ExtremeSavesLeaveEveryShopUsable) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  for (const int sign : {1, -1}) {
    const int huge = sign * std::numeric_limits<int>::max();
    for (const char* key : {"count1", "counter1", "counterp1", "count20alba1", "counterM1",
                            "countCity1", "isBoughtPlanet0"}) {
      SeedPlain(key, huge);
    }
    for (const char* key : {"albaTrainingLv0", "albaTrainingGpsLv0"}) SeedSecond(key, huge);
    SeedPlain("gold", kInfinity);
    SeedPlain("nowpricehouse", -kInfinity);
    Start();
    for (const char* shop : {"m_Training", "m_Picture", "m_AlbaHappy", "m_Mna", "m_Planet"}) {
      Open(shop);
    }
    Open("m_Alba");
    Tap("PurchaseAlba:0");
    Open("m_City");
    Tap("PurchaseCity:0");
    Open("m_Building");
    Tap("AllLand");
    EXPECT_FALSE(std::isnan(Gold()));
    Kill();
  }
}

}  // namespace
}  // namespace drovik
