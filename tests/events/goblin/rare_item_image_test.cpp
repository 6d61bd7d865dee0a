/*
 * Spawns a collection slot by hand for each case and checks that its cover, button and name agree
 * on whether the prize is secret.
 */
#include "events/goblin/rare_item_image.h"

#include "screens/kit/basics.h"
#include "support/journey.h"

namespace drovik {
namespace {

using CollectionSlot = Journey;

TEST_F(CollectionSlot, HidesOnlyAPrizeThatHasNotBeenWon) {
  struct Case {
    eGET_TYPE source;
    int slot;
    bool secret;
  };
  // Seeded before Start so that the game loads it: none of room 0, two of room 1. Room 0 is
  // therefore hidden as a treasure but shown as a purchase.
  SeedPlain("itemData_Room", std::string("0|2"));
  Start();
  for (const Case& c : {Case{eGET_TYPE::treasure, 0, true}, Case{eGET_TYPE::treasure, 1, false},
                        Case{eGET_TYPE::buy, 0, false}}) {
    Object& slot = SceneRoot().Spawn("Slot", [&c](Object& object) {
      object.Add<Button>();
      auto& image = object.Add<RareItemImage>();
      image.item_type = eITEM_TYPE::BG;
      image.get_type = c.source;
      image.slotIdx = c.slot;
      image.itemName = kit::AddText(object, "Name", {0, 0, 100, 30}, kit::Dark(20), "Beach");
      image.hiddenImg = kit::AddHidden(object, "Cover");
    });
    Wait(0.1);
    EXPECT_EQ(IsShown("Slot/Cover"), c.secret);
    EXPECT_EQ(slot.Get<Button>()->interactable(), !c.secret);
    EXPECT_EQ(TextOf("Slot/Name"), c.secret ? "???" : "Beach");
    // The next case reuses the name "Slot", and the checks look objects up by path.
    slot.Destroy();
  }
}

}  // namespace
}  // namespace drovik
