#include "core/ui/notice_controller.h"
#include "events/inventory/pet_list.h"
#include "support/shopping.h"

namespace drovik {
namespace {

using CitiesJourney = Shopping;

TEST_F(CitiesJourney, LevelsStayInTheirSlotsWhileCitiesFollowTheLanguage) {
  SeedPlain("gold", 1e21f);
  Start();
  Open("m_City");
  Tap("PurchaseCity:7", 2);
  Wait(2);
  Kill();

  const struct {
    const char* language;
    const char* bought;  // on the street, counted from 1 in base order
    const char* dearest;
  } cases[] = {
      {"English", "WallCity10", "City_NewYork"},
      {"Korean", "WallCity8", "City_Seoul"},
      {"Japanese", "WallCity8", "City_Tokyo"},
      {"Chinese (Simplified)", "WallCity10", "City_Beijing"},
      {"Chinese (Traditional)", "WallCity10", "City_Beijing"},
  };
  for (const auto& [language, bought, dearest] : cases) {
    SCOPED_TRACE(language);
    SeedPlain("LANGUAGE", language);
    Start();
    EXPECT_TRUE(IsShown(bought));
    EXPECT_NE(IsShown("WallCity8"), IsShown("WallCity10"));
    Open("m_City");
    EXPECT_TRUE(TextOf("City7/Level").ends_with(" Lv2"));
    EXPECT_EQ(TextOf("City9/Level"), Tr(dearest) + " Lv0");
    Kill();
  }
}

TEST_F(CitiesJourney, OnlyTheFirstLevelTellsTheStory) {
  SeedPlain("isCardOn", 1);
  SeedPet(PetList::HEDGEHOG);
  SeedPlain("gold", 1e15f * 0.95f);
  Start();
  Open("m_City");
  Tap("PurchaseCity:0");
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(IsShown("CardMessage"));
  EXPECT_EQ(NoticeController::Instance()->minPrices[NoticeController::kCity], 5e15f);
  Back();

  Hold("PurchaseCity:0", 1);
  EXPECT_EQ(GameSave().lv_city[0], 1);
  Gold() = 1e17f;
  Hold("PurchaseCity:0", 0.75);
  EXPECT_EQ(GameSave().lv_city[0], 5);
  EXPECT_FALSE(IsShown("CardMessage"));
  EXPECT_EQ(analytics.Count("City_1"), 1);
}

TEST_F(CitiesJourney, TheMapRetellsOwnedCitiesEvenWithCardsOff) {
  SeedPlain("countCity10", 1);
  Start();
  Open("b_WorldMap");
  EXPECT_FALSE(CanPress("CityButtonOnTheMap:9"));
  Tap("CityButtonOnTheMap:8");
  EXPECT_TRUE(IsShown("CardMessage"));
  Back();

  Tap("Earth");
  Back();
  Open("b_WorldMap");
  Tap("WorldMapClose");
  EXPECT_FALSE(IsShown("WorldMap"));
}

}  // namespace
}  // namespace drovik
