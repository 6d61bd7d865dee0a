#include "events/inventory/pet_list.h"
#include "income/assets/total_asset.h"
#include "income/planets/planet_container.h"
#include "support/shopping.h"

namespace drovik {
namespace {

class PlanetsJourney : public Shopping {
 protected:
  static float Pot() { return Game().totalAsset->TotalDonationFromPlanet; }
};

TEST_F(PlanetsJourney, APlanetIsBoughtOnceAndDonatesWhileTheGameRuns) {
  SeedPet(PetList::RACCOONS);
  SeedPlain("gold", 3e20f * 0.95f);
  Start();
  Open("m_Planet");
  Tap("ShowReceiveMoneyPopup");
  EXPECT_FALSE(IsShown("Donations"));
  EXPECT_FALSE(CanPress("Buy_Planet:3"));

  Tap("Buy_Planet:2");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(PlainStore().GetInt("Planets2"), 1);
  Gold() = 1e21f;
  Game().totalAsset->planetBuy->Buy_Planet(2);
  EXPECT_EQ(Gold(), 1e21f);
  EXPECT_EQ(analytics.Count("Planet_3"), 1);

  Wait(2);
  EXPECT_FLOAT_EQ(Pot(), 6e14f);
  Restart(3600);
  EXPECT_FLOAT_EQ(Pot(), 9e14f);
  EXPECT_TRUE(IsShown("WallPlanet3"));
}

TEST_F(PlanetsJourney, DonationsArePaidOnceEvenIfTheGameIsKilled) {
  SeedPlain("isBoughtPlanet0", 1);
  SeedPlain("TotalDonationFromPlanet", 1e18f);
  Start();
  Open("m_Planet");
  Tap("ShowReceiveMoneyPopup");
  Wait(0.3);
  EXPECT_TRUE(IsShown("Alien0"));
  EXPECT_FALSE(IsShown("Alien1"));
  const float pot = Pot();
  Tap("ReceiveMoeny");
  EXPECT_EQ(Gold(), pot);
  EXPECT_EQ(Pot(), 0);

  Wait(2);
  Kill();
  Start();
  EXPECT_EQ(Gold(), pot);
  EXPECT_LT(Pot(), 1e15f);
}

}  // namespace
}  // namespace drovik
