/*
 * Saves, clears, loads and switches games through the save window, and compares what comes back
 * with what was there. Two views serve for that: Holdings reads the steady whole numbers, flags
 * and item lists from the stores, while Records and LiveRecords compare the text of the copies key
 * by key. Values that move by themselves are left out of both, and loads are checked within a
 * frame or two so that little else can move. The failing cases make single steps of the games
 * service fail and expect a message and an untouched game.
 */
#include <set>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/text/strings.h"
#include "services/savecopy/cloud_text.h"
#include "services/savecopy/key_table.h"
#include "support/journey.h"
#include "support/progress_keys.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using Service = LocalGamesService::Operation;

class SaveCopiesJourney : public Journey {
 protected:
  void OpenSaves() { Press({"OnClickMainMenuBtn:b_Option", "OpenSaveOption"}); }
  void SaveToCloud() { Press({"Cloud/OnClickSave", "OnClickConfirmSave"}); }
  void LoadFromCloud() { Press({"Cloud/OnClickLoad", "OnClickConfirmLoad"}); }
  // ClearAll leaves a fresh game behind, so the callers open the save window again afterwards. A
  // failed ASSERT ends only this helper, and the test that called it runs on.
  void ClearAll() {
    Press({"OpenRestart", "OnClickClearAll", "OnClickClearAllConfirmOK"});
    ASSERT_EQ(GameSave().ceocount, 0);
  }

  // Fills the stores before the start and leaves the save window open.
  void StartLateGame() {
    for (const StoredEntry& entry : SomeProgress())
      storage.values[{entry.store, entry.key}] = *entry.value;
    Start();
    OpenSaves();
  }
  // Whole numbers and flags only: gold, prices and countdowns move on by themselves.
  static std::map<std::string, StoredValue> Holdings() {
    std::map<std::string, StoredValue> holdings;
    for (const auto& [store, key, seeded] : SomeProgress()) {
      const bool counted =
          std::holds_alternative<int>(*seeded) || std::holds_alternative<bool>(*seeded);
      // The two spellings are both needed: "ExitTime" has a capital T, "dosaCooltime" has not.
      const bool moves =
          key.find("Time") != key.npos || key.ends_with("time") || key == "buffSecond";
      // These two stay with the device and are in no copy, so they could not come back after a
      // clear.
      const bool copied = key != "Daily" && key != "ShowRatePopup";
      if ((counted || key.starts_with("itemData")) && copied && !moves) {
        // The fallback is picked to differ from the seed: a missing flag that was seeded true
        // reads as false, and a missing number as -1. A lost key thus shows up as a difference.
        holdings[key] =
            ReadLike(StoreOf(store), key, *seeded == StoredValue(true) ? false : StoredValue(-1));
        // Item lists are strings, so this replaces the value just read with the list itself.
        if (key.starts_with("itemData")) holdings[key] = PlainStore().GetString(key);
      }
    }
    return holdings;
  }

  // The stores as the cloud text has them, record by record.
  static std::map<std::string, std::string, std::less<>> Records(std::string_view text) {
    std::map<std::string, std::string, std::less<>> records;
    for (const std::string_view record : Split(text, '&')) {
      // Only the first bar parts key from value: "itemData_Dress|1|0" gives "itemData_Dress" and
      // "1|0". A record without a bar becomes both key and value, because npos + 1 is 0.
      const std::size_t bar = record.find('|');
      // Both parts are copied into strings, so the map may outlive the text. Of two records with
      // one key, the first stays.
      records.emplace(record.substr(0, bar), record.substr(bar + 1));
    }
    return records;
  }
  // Uses the writer of the cloud text itself, so numbers are compared in the very form in which
  // they are copied.
  static std::map<std::string, std::string, std::less<>> LiveRecords() {
    return Records(WriteCloudText(PlainStore(), SecondStore()));
  }
  // Market values rise and countdowns run in the few frames that a reload takes, and an absence
  // counts from the reload.
  static bool MovesByItself(std::string_view key) {
    return key.starts_with("nowprice") || key == "TotalDonationFromPlanet" || key == "GooseTimer" ||
           key == "Remain" || key == "dosaCooltime" || key == "ExitTime";
  }
  // Waits for the games service's answers, and not a frame more.
  void LoadFromCloudAtOnce() {
    // The confirming button gets a plain Tap and two frames of a sixtieth of a second, instead of
    // the Press in LoadFromCloud.
    Press({"Cloud/OnClickLoad"});
    Tap("OnClickConfirmLoad");
    Wait(2.0 / 60);
  }
};

TEST_F(SaveCopiesJourney, ALateGameComesBackFromTheCloudAfterAClearAll) {
  device.zone_offset = -5 * 3600;
  StartLateGame();
  // No copy has been made yet, so there is nothing to load.
  EXPECT_FALSE(CanPress("Cloud/OnClickLoad"));
  const float gold_before = Game().click->totalGold;
  SaveToCloud();
  const auto saved = Holdings();
  EXPECT_TRUE(Shows(Tr("P86")));
  const std::string text = games_records.LoadGame("saveData").value().data;
  // Pins the size of the copy: a key that is added or dropped shows here first.
  EXPECT_EQ(Split(text, '&').size(), 2431u);
  ClearAll();

  OpenSaves();
  EXPECT_EQ(TextOf("Cloud/State"), PlainStore().GetString("CloudSaveTime"));
  LoadFromCloudAtOnce();
  // Not const, because the lookup below uses operator[]: a missing key reads as empty text and
  // fails the comparison instead of throwing.
  auto restored = LiveRecords();
  for (const auto& [key, value] : Records(text)) {
    // The time of the copy is written after it has been made, and stays on this device.
    if (MovesByItself(key) || key == "CloudSaveTime") continue;
    EXPECT_EQ(restored[key], value) << key;
  }
  EXPECT_EQ(Holdings(), saved);
  EXPECT_GE(Game().click->totalGold, gold_before);
  // The old scene's countdown stood at 0, and must not have written that back.
  EXPECT_GT(PlainStore().GetFloat("Remain"), 60);

  // After Kill and Start the game knows only what the stores hold, so the loaded game must have
  // been written there too.
  Wait(0.5);
  Kill();
  Start();
  EXPECT_EQ(Holdings(), saved);
}

// Has no expectation of its own: a line that does not fit its row is reported as a problem, and
// that fails the test.
TEST_F(SaveCopiesJourney, TheLongestSumsFitTheirRowsInEveryLanguage) {
  for (const char* locale : {"en_US", "ko_KR", "ja_JP", "zh_CN", "zh_TW"}) {
    device.info.locale = locale;
    Start();
    OpenSaves();
    // Runs from 8.9 million to 8.9e37, one digit more each time. The next step overflows to
    // infinity, which also ends the loop.
    for (float gold = 8.888888e6f; gold < 1e38f; gold *= 10) {
      PlainStore().SetFloat("slot1_gold", gold);
      // Just over a sixtieth of a second, enough for a frame to show the new sum.
      Wait(0.02);
    }
  }
}

TEST_F(SaveCopiesJourney, ALateGameComesBackFromASlotAfterAClearAll) {
  StartLateGame();
  Press({"Slot2/OnClickSave", "OnClickSaveOK"});
  auto saved = Holdings();
  const auto copied = LiveRecords();
  EXPECT_TRUE(IsShown("Slot2/Playing"));
  Press({"SaveOption/Panel/OnClickClose"});
  ClearAll();

  OpenSaves();
  // Slot 1 has never been saved to.
  EXPECT_FALSE(CanPress("Slot1/OnClickLoad"));
  Tap("Slot0/OnClickLoad");
  Wait(1.0 / 60);
  auto loaded = LiveRecords();
  for (const ProgressKey& key : KeyTable()) {
    // Only the keys meant for both kinds of copy are compared; the moving ones would differ even
    // after a single frame.
    if (key.use != ProgressKey::Use::Everywhere || MovesByItself(key.name)) continue;
    EXPECT_EQ(loaded[key.name], copied.at(GetSlotCode(key.name, 0))) << key.name;
    // Saving to slot 2 also writes the game to the slot it was played in, so both copies must
    // agree.
    EXPECT_EQ(copied.at(GetSlotCode(key.name, 2)), copied.at(GetSlotCode(key.name, 0))) << key.name;
  }
  Wait(0.4);
  for (int game = 0; game < 7; ++game) saved[Key("moreGames_", game)] = -1;  // stays cleared
  EXPECT_EQ(Holdings(), saved);
  EXPECT_EQ(PlainStore().GetInt("saveSyncSlot", -1), 0);
  // The fallback of -1 tells a missing key from a stored 0: slot 2 holds no level at all.
  EXPECT_EQ(PlainStore().GetInt("slot2_ceocount", -1), 0);
}

// A key that the table lacks, or lists with another type, would be lost without a word.
TEST_F(SaveCopiesJourney, TheKeyTableKnowsAllThatTheGameStores) {
  StartLateGame();
  // Time for the game to write its own keys, not just those seeded; the restart adds what it
  // stores on leaving and starting.
  Wait(11);
  Restart();
  auto unlisted = storage.values;
  for (const ProgressKey& key : KeyTable()) {
    // extract takes the entry out of the copy, so what remains at the end is what the table does
    // not list. An unstored key gives an empty handle and is passed over.
    if (const auto stored = unlisted.extract({key.store, key.name})) {
      // Compares the types held, not the values.
      EXPECT_EQ(stored.mapped().index(), key.zero.index()) << key.name;
    }
  }
  std::set<std::string> names;
  for (const auto& [place, value] : unlisted) names.insert(place.second);
  // The copies leave these with the device. A restored copy counts its day from "ExitTime".
  EXPECT_EQ(names, (std::set<std::string>{"AgreeLogin", "CountedDay", "Daily", "Fashionistar",
                                          "ShopCooltime", "ShowRatePopup", "inventoryOpen",
                                          "lastConnectTime"}));
}

TEST_F(SaveCopiesJourney, SwitchingKeepsTheGameLeftEvenWithoutGold) {
  SeedSecond("ReviveCount", 1);
  SeedPlain("slot1_gold", 1.5f);
  // A slot with 1.0 gold cannot be loaded, while one with 1.5 can.
  SeedPlain("slot2_gold", 1.0f);
  SeedPlain("Remain", 500.0f);
  Start();
  OpenSaves();
  EXPECT_FALSE(CanPress("Slot2/OnClickLoad"));
  GameSave().failJackpot = 3;  // so far only in memory
  Press({"Slot1/OnClickLoad"});
  // Slot 1 holds nothing but its gold, so the rest must take its starting value and not linger
  // from the game just left. For some keys, such as "DungeonSkill1", that value is 1.
  EXPECT_EQ(Game().d_Revival.ReviveCount, 0);
  EXPECT_EQ(SecondStore().GetInt("DungeonSkill1"), 1);
  EXPECT_EQ(PlainStore().GetFloat("Remain"), 0);

  OpenSaves();
  Press({"Slot0/OnClickLoad"});
  EXPECT_EQ(Game().d_Revival.ReviveCount, 1);
  // The switch must have saved the running game first, as the 3 was never stored by hand.
  EXPECT_EQ(GameSave().failJackpot, 3);
  EXPECT_EQ(SecondStore().GetInt("DungeonCurrentLevel"), 1);
}

TEST_F(SaveCopiesJourney, AFailedSaveIsToldAndCanBeRepeated) {
  // Sign-in fails at the start and works later, so the save below must sign in by itself.
  games.SetFailing(Service::SignIn, true);
  Start();
  OpenSaves();
  EXPECT_EQ(TextOf("Cloud/State"), Tr("P78"));
  games.SetFailing(Service::SignIn, false);

  for (const Service step : {Service::Open, Service::Commit}) {
    games.SetFailing(step, true);
    SaveToCloud();
    EXPECT_EQ(TextOf("Cloud/State"), Tr("Cloud_SaveFailed"));
    // The time is a record of success, so a save that fails at either step must not write it.
    EXPECT_FALSE(PlainStore().Has("CloudSaveTime"));
    games.SetFailing(step, false);
  }
  SaveToCloud();
  EXPECT_TRUE(PlainStore().Has("CloudSaveTime"));
}

TEST_F(SaveCopiesJourney, AFailedOrDamagedLoadLeavesTheGameAsItWas) {
  Start();
  OpenSaves();
  SaveToCloud();
  // Differs from the level in the copy just saved, so a load that changed anything would lose the
  // 12.
  GameSave().ceocount = 12;
  Press({"OpenSaveOption"});
  for (const Service step : {Service::Open, Service::Read}) {
    games.SetFailing(step, true);
    LoadFromCloud();
    EXPECT_EQ(TextOf("Cloud/State"), Tr("Cloud_LoadFailed"));
    games.SetFailing(step, false);
  }

  SavedGameRecord record = games_records.LoadGame("saveData").value();
  // The leading & and the closing bar make sure that just this one record is hit. Its value then
  // starts with a letter and is no number.
  record.data = Replace(record.data, "&antiqueLv11|", "&antiqueLv11|x");
  games_records.SaveGame("saveData", record);
  LoadFromCloud();
  EXPECT_EQ(TextOf("Cloud/State"), Tr("Cloud_Damaged"));
  // A load that fails must not leave saving switched off; the restart then shows that the 12 was
  // in fact stored.
  EXPECT_TRUE(Game().MaySave());
  Restart();
  EXPECT_EQ(GameSave().ceocount, 12);
}

}  // namespace
}  // namespace drovik
