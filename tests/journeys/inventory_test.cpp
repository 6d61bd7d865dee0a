/*
 * Buys, chooses and wears items through the inventory, then checks their effect on the screen, on
 * income and on prices. Tab 0 holds outfits, 1 backgrounds, 2 pets and 3 the workers' coupons.
 * Controls count from 0 while sprites and terms count from 1, so OnClickIcon:12 puts on drovik13.
 * Where a test restarts the game, the checks after it read what was saved and not what was left in
 * memory.
 */
#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/text/localization.h"
#include "platform/widgets/image.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

class InventoryJourney : public Journey {
 protected:
  // Keeps the story cards from opening over the controls. A test that wants them seeds 1 again
  // before its Start.
  InventoryJourney() { SeedPlain("isCardOn", 0); }

  void Open(int tab) {
    Tap("OnClickMainMenuBtn:b_Inventory");
    Tap(Key("OnClickTab:", tab));
  }
  // Needs the item's tab to be open and enough mana. The last tap closes the window that follows
  // the purchase, so that the next control can be reached.
  void Buy(std::string_view item) {
    Tap(item);
    Tap("PurchasePopUp");
    Tap("OnClickYes");
    Tap("OnClickSetFalse");
  }
  // Gives an empty text when the object is not shown, so a comparison with a sprite's name fails
  // without touching a null pointer.
  std::string SpriteOf(std::string_view name) {
    const Object* object = player().FindShown(name);
    return object ? object->Get<Image>()->sprite() : "";
  }
  bool Wears(const std::string& outfit) {
    const std::string body = SpriteOf("Hero/Drovik/Pose/Body");
    // The body may show either of two sprites for one outfit, so the answer does not depend on the
    // moment of asking.
    return body == outfit || body == outfit + "_b";
  }
};

TEST_F(InventoryJourney, BoughtItemsAreWornCountAndSurviveARestart) {
  // The three purchases cost 600 together, and the 50 left must be too little for OnClickPet:7.
  SeedPlain("cash", 650);
  SeedPlain("ceocount", 100);
  // Workers must earn something here: a bonus of 5% on an income of 0 could not be seen.
  SeedPlain("count1", 5);
  Start();
  const float per_tap = Game().click->GetTotalGPC();
  const float per_second = GameSave().GetGoldPerSec();
  const float worker_price = GameSave().AlbaCosts(0);

  Open(0);
  Buy("OnClickIcon:12");
  Tap("OnClickTab:1");
  Buy("OnClickBg:17");
  Tap("OnClickTab:2");
  Buy("OnClickPet:6");
  EXPECT_FALSE(CanPress("PurchasePopUp"));
  Tap("OnClickPet:7");
  Tap("PurchasePopUp");
  EXPECT_TRUE(IsShown("LackOfMana"));

  Restart();
  EXPECT_EQ(Game().click->Mana(), 50);
  EXPECT_TRUE(Wears("figures/drovik13"));
  EXPECT_EQ(SpriteOf("Room/Backdrop"), "rooms/room18");
  EXPECT_TRUE(IsShown("Pets/Pet7"));
  EXPECT_FALSE(IsShown("Pets/Pet8"));
  EXPECT_FALSE(IsShown("WornPet"));
  // The list begins at outfit 5, so outfit 12 is found at index 12 - 5 = 7.
  EXPECT_EQ(PlainStore().GetString("itemData_Dress"), "0|0|0|0|0|0|0|1|0|0|0|0|0|0|0");
  EXPECT_FLOAT_EQ(Game().click->GetTotalGPC(), per_tap * 1.05f);
  EXPECT_FLOAT_EQ(GameSave().GetGoldPerSec(), per_second * 1.05f);
  EXPECT_FLOAT_EQ(GameSave().AlbaCosts(0), worker_price * 0.95f);
}

TEST_F(InventoryJourney, NothingIsBoughtWhenTheManaHasGoneBeforeTheYes) {
  SeedPlain("cash", 200);
  Start();
  Open(0);
  Tap("OnClickIcon:10");
  Tap("PurchasePopUp");
  // Leaves the player one mana short after the question has opened, so the price has to be checked
  // again at the Yes.
  Game().click->SubtractCash(1);
  Tap("OnClickYes");
  Tap("Confirmation/Panel/Off");
  EXPECT_EQ(Game().click->Mana(), 199);
  EXPECT_TRUE(Wears("figures/drovik1"));
}

TEST_F(InventoryJourney, ARareItemIsChosenOnlyOnceWonAndThenTellsItsStory) {
  SeedPlain("isCardOn", 1);
  // Index 0 is outfit 5, not won, and index 1 is outfit 6, held twice. A list shorter than the
  // full fifteen entries must load too.
  SeedPlain("itemData_Dress", std::string("0|2"));
  Start();
  Open(0);
  EXPECT_EQ(TextOf("Page0/OnClickIcon:5"), "???");
  for (const int outfit : {0, 6, 10}) {  // free, won and for sale
    EXPECT_EQ(TextOf(Key("OnClickIcon:", outfit)), Tr(Key("cloth", outfit + 1)));
    EXPECT_FALSE(IsShown(Key("Mystery/OnClickIcon:", outfit)));
  }
  Tap("Mystery/OnClickIcon:5");
  EXPECT_TRUE(IsShown("Details0/Rare"));
  EXPECT_FALSE(CanPress("PurchasePopUp"));
  // Looking at an outfit that has not been won shows its details but leaves the worn one on.
  EXPECT_TRUE(Wears("figures/drovik1"));

  Tap("OnClickIcon:6");
  EXPECT_TRUE(Wears("figures/drovik7"));
  EXPECT_TRUE(IsShown("CardMessage/Card/Page/D7"));
}

TEST_F(InventoryJourney, AWornPetCountsOnlyWhilePetsAreOn) {
  SeedPlain("ceocount", 100);
  // Unlike the list of outfits, this one begins at item 0, so its first entry is OnClickPet:0.
  SeedPlain("itemData_Pet", std::string("1"));
  SeedPlain("PetOn", 0);
  Start();
  const float per_tap = Game().click->GetTotalGPC();
  Open(2);
  EXPECT_EQ(TextOf("OnClickPetOnOffBtn"), "Off");
  EXPECT_TRUE(CanPress("PurchasePopUp"));  // with no pet worn, it opens on the first for sale

  Tap("OnClickPet:0");
  EXPECT_EQ(SpriteOf("WornPet"), "pets/pet1");
  EXPECT_FLOAT_EQ(Game().click->GetTotalGPC(), per_tap * 1.2f);

  // Choosing the pet has switched pets on, so this tap switches them off again.
  Tap("OnClickPetOnOffBtn");
  Restart();
  EXPECT_FALSE(IsShown("WornPet"));
  // Zero means that no pet is worn, which is why the numbers of pets begin at 1.
  EXPECT_EQ(GameSave().pet, 0);
  EXPECT_FLOAT_EQ(Game().click->GetTotalGPC(), per_tap);
}

TEST_F(InventoryJourney, APetBoughtWhilePetsAreOffSwitchesThemOnAndTellsItsStory) {
  SeedPlain("isCardOn", 1);
  SeedPlain("cash", 999);
  SeedPlain("PetOn", 0);
  Start();
  const float worker_price = GameSave().AlbaCosts(0);
  Open(2);
  Tap("PurchasePopUp");  // of the first pet for sale, which the tab opens on
  Tap("OnClickYes");
  EXPECT_EQ(PlainStore().GetInt("PetOn"), 1);
  EXPECT_EQ(TextOf("OnClickPetOnOffBtn"), "On");
  EXPECT_TRUE(IsShown("Pets/Pet7"));
  EXPECT_TRUE(IsShown("CardMessage/Card/Page/Pet7"));
  EXPECT_FLOAT_EQ(GameSave().AlbaCosts(0), worker_price * 0.95f);
}

TEST_F(InventoryJourney, ACouponRaisesAHiredWorker) {
  SeedPlain("count1", 18);
  // Each worker has three entries, for coupons of 1, 2 and 3 levels. Index 2 is therefore the
  // first worker's coupon for 3 levels, and index 3 the second worker's for 1.
  SeedPlain("itemData_LvUpCoupon", std::string("0|0|1|1"));
  Start();
  Open(3);
  Tap("Coupons0/OnClick3Up");
  EXPECT_FALSE(CanPress("OnClickTab:0")) << "the awakening at level 20 is told in front";
  player().FindShown("AwakeningPopup")->Hide();
  EXPECT_FALSE(CanPress("Coupons0/OnClick3Up"));
  Tap("Coupons1/OnClick1Up");

  Restart();
  // 18 + 3 = 21, which passes level 20 and so opens the awakening on the way.
  EXPECT_EQ(GameSave().albaLevels[0], 21);
  EXPECT_EQ(GameSave().albaLevels[1], 0);
  EXPECT_EQ(GameSave().GetAlbaLvUpCoupon(0, 2), 0);
  // The second worker has not been hired, so the tap neither raises the level nor uses up the
  // coupon.
  EXPECT_EQ(GameSave().GetAlbaLvUpCoupon(1, 0), 1);
}

TEST_F(InventoryJourney, ABoughtPetLowersThePricesOnShow) {
  SeedPlain("cash", 200);
  Start();
  Tap("OnClickMainMenuBtn:m_Building");
  EXPECT_TRUE(Shows("200M"));
  Back();
  Open(2);
  Buy("OnClickPet:7");
  Back();
  Tap("OnClickMainMenuBtn:m_Building");
  EXPECT_TRUE(Shows("190M"));
}

TEST_F(InventoryJourney, RemembersItsTabAndSurvivesImpossibleChoices) {
  // 999 is beyond the last tab and item, and the game has to fall back to ones that exist.
  for (const char* key : {"InventoryTab", "otjang", "bg", "pet"}) SeedPlain(key, 999);
  Start();
  Tap("OnClickMainMenuBtn:b_Inventory");
  Wait(0.3);
  EXPECT_TRUE(CanPress("OnClickIcon:0"));
  EXPECT_FALSE(IsShown("OnClickTab:0/Mark"));
  Tap("OnClickTab:1");
  Tap("Inventory/Panel/OnClickClose");

  Tap("OnClickMainMenuBtn:b_Inventory");
  Wait(0.3);
  EXPECT_TRUE(CanPress("OnClickBg:24"));
  // Opening a tab puts out its mark. Tab 2 has not been opened yet, so its mark is still lit.
  EXPECT_FALSE(IsShown("OnClickTab:1/Mark"));
  EXPECT_TRUE(IsShown("OnClickTab:2/Mark"));
}

// A missing term or sprite, or a text that does not fit, fails the test.
TEST_F(InventoryJourney, EveryItemIsDescribedInEveryLanguage) {
  const std::pair<const char*, int> tabs[] = {{"OnClickIcon:", Config::OTJANG_CNT},
                                              {"OnClickBg:", Config::BG_CNT},
                                              {"OnClickPet:", Config::PET_CNT}};
  for (const Language& language : kLanguages) {
    // Ends the last run before seeding, so that the language is in the store when the next one
    // starts.
    Kill();
    SeedPlain("LANGUAGE", std::string(language.name));
    Start();
    // Begins on the coupons, which the loop leaves out, so that their texts are laid out in each
    // language too.
    Open(3);
    for (int tab = 0; const auto& [icon, count] : tabs) {
      Tap(Key("OnClickTab:", tab++));
      for (int item = 0; item < count; ++item) Tap(Key(icon, item));
    }
    EXPECT_TRUE(Shows(Tr("pet13")));
  }
}

}  // namespace
}  // namespace drovik
