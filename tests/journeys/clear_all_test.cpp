#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/stored_date.h"
#include "support/journey.h"
#include "support/progress_keys.h"

namespace drovik {
namespace {

class ClearAllJourney : public Journey {
 protected:
  static std::optional<StoredValue> Stored(const StoredEntry& entry) {
    const StoredValue* value = StoreOf(entry.store).Find(entry.key);
    return value ? std::optional(*value) : std::nullopt;
  }

  void AskToClearAll() {
    for (const char* button : {"OnClickMainMenuBtn:b_Option", "OpenRestart", "OnClickClearAll"}) {
      Tap(button);
      Wait(0.4);
    }
  }
};

TEST_F(ClearAllJourney, LeavesANewGameWithTheOldSettings) {
  std::vector<StoredEntry> new_game = SomeProgress();
  Start();
  Wait(0.1);
  for (StoredEntry& entry : new_game) entry.value = Stored(entry);
  Kill();

  const std::vector<StoredEntry> settings_kept{{StoreId::Plain, "LANGUAGE", "Korean"},
                                               {StoreId::Plain, "isCardOn", 0},
                                               {StoreId::Plain, "CoinEffect", 0},
                                               {StoreId::Plain, "PetOn", 0},
                                               {StoreId::Plain, "slot0_ceocount", 9}};
  for (const auto& entries : {SomeProgress(), settings_kept}) {
    for (const StoredEntry& entry : entries)
      storage.values[{entry.store, entry.key}] = *entry.value;
  }
  Start();
  AskToClearAll();
  Tap("OnClickClearAllConfirmOK");
  const DateTime cleared = device.Now();
  Wait(0.1);

  for (const auto& entries : {new_game, settings_kept}) {
    for (const StoredEntry& entry : entries) {
      if (entry.key == "ExitTime") continue;
      // A new game's first start takes a whole day off the free draw's wait, and a reload takes
      // nothing: either way the draw is free, as it is when the key is absent.
      if (entry.key == "drawAdCooltime") {
        EXPECT_LE(StoreOf(entry.store).GetInt(entry.key, -1), 0);
        continue;
      }
      EXPECT_EQ(Stored(entry), entry.value) << entry.key;
    }
  }
  // Unlike a new game, it has been played until now: a crash must not count a day away.
  EXPECT_NEAR(ParseStoredDate(PlainStore().GetString("ExitTime")).value_or(DateTime()) - cleared, 0,
              1);

  // The new game saves again.
  Tap("PlayField");
  Wait(2);
  Kill();
  Start();
  EXPECT_EQ(GameSave().ceocount, 0);
  EXPECT_EQ(GameSave().GetGoldPerSec(), 0);
  EXPECT_GT(PlainStore().GetFloat("gold"), 0);
}

TEST_F(ClearAllJourney, SecondThoughtsKeepTheGame) {
  SeedPlain("ceocount", 40);
  Start();
  AskToClearAll();
  Tap("Confirm/Panel/OnClickCancel");
  Restart();
  EXPECT_EQ(GameSave().ceocount, 40);
}

}  // namespace
}  // namespace drovik
