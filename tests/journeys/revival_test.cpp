/*
 * Plays a revival through the real buttons and then reads the stores and the game back. IsGivenUp
 * says which stored keys a revival resets, with Family folding numbered keys into one name, and
 * IsMoving names the keys too restless to compare. The first test walks a full set of progress
 * through both; the later ones pin the level limit, the size of the bonus, a running countdown and
 * a quit halfway. Seeds go in before Start, because the game takes them up from the stores as it
 * starts.
 */
#include <set>
#include <string>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "support/journey.h"
#include "support/progress_keys.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using Reviving = Journey;

// A key without its number: "count20alba" for "count20alba3".
std::string Family(const std::string& key) {
  // Digits inside a name stay, as only the trailing ones go. A key of digits alone gives an empty
  // string, since npos + 1 wraps round to 0.
  return key.substr(0, key.find_last_not_of("0123456789") + 1);
}

// clang-format off

// What a revival gives up: the run, its training and the remodelling game.
bool IsGivenUp(const StoredEntry& entry) {
  // Names stand here without their numbers, so "count" covers "count1" and "count17", while
  // "countDosa1" becomes "countDosa" and counts as kept.
  static const std::set<std::string> kPlain{
      "gold", "ceocount", "ceocost", "count", "count20alba", "counter", "coster", "counterp",
      "counterM", "nowpricehouse", "nowpriceapt", "nowpricesanga", "nowpriceb", "nowpriceP",
      "nowpriceMna", "nowprice20Alba", "countCity", "showSkillBar", "isBoughtPlanet",
      "TotalDonationFromPlanet", "AUTO", "ShowRatePopup"};
  static const std::set<std::string> kSecond{
      "albaTrainingExp", "albaTrainingLv", "albaTrainingGpsLv", "albaTrainingAutoTime",
      "albaTrainingGetExpTime", "isRemodeling", "remodelingType", "brick", "isWorker1Working_",
      "isWorker2Working_", "Remodeling_", "brickPerClickLv", "brickPerSecLv",
      "brickBoostApplyTime", "workerBoostApplyTime"};
  // The store decides which set applies, so a name listed for one store says nothing about the
  // same name in the other.
  return (entry.store == StoreId::Plain ? kPlain : kSecond).contains(Family(entry.key));
}

// Countdowns and clocks move by themselves, and the revival adds to its own two values.
bool IsMoving(const StoredEntry& entry) {
  static const std::set<std::string> kMoving{
      "GooseTimer", "Remain", "dosaCooltime", "buffSecond", "drawAdCooltime", "playTime",
      "ExitTime", "timerCool1", "DungeonCooldownTime", "ReviveCount", "ClickReviveCoefficient"};
  // The whole key is compared, number included: "timerCool1" is skipped here, but another number
  // would not be.
  return kMoving.contains(entry.key);
}

// clang-format on

// Lists of items are written out in full, with a 0 for each item not owned.
StoredValue Trimmed(StoredValue value) {
  // "2|0|0" shrinks to "2", and a lone "0" stays. Values of other types pass through unchanged.
  if (auto* list = std::get_if<std::string>(&value)) {
    while (list->ends_with("|0")) list->resize(list->size() - 2);
  }
  return value;
}

TEST_F(Reviving, ItGivesUpTheRunAndKeepsEverythingElse) {
  for (const StoredEntry& entry : SomeProgress()) {
    storage.values[{entry.store, entry.key}] = *entry.value;
  }
  // Comes after the loop so that it overrides any level among the seeded progress; 300 is the
  // lowest level that may revive.
  SeedPlain("ceocount", 300);
  Start();
  // Asked for before the revival, while the holdings that the gain is worked out from are still
  // there.
  const int gain = Game().d_Revival.GetCoefficientToGainRevive(300);
  for (const char* button : {"OnClickMainMenuBtn:m_Revival", "OnClickRevival", "OnClickRevive"}) {
    Tap(button);
  }
  Wait(5);
  EXPECT_EQ(SecondStore().GetInt("ReviveCount"), 8);
  EXPECT_EQ(SecondStore().GetInt("ClickReviveCoefficient"), 7 + gain);

  // Checks both directions at once: a kept key must hold its seed, and a given-up key must be gone
  // or changed. So a given-up key needs a seed that differs from its starting value, and a seeded
  // list must not end in "|0", as only the stored side is trimmed.
  for (const StoredEntry& entry : SomeProgress()) {
    if (IsMoving(entry)) continue;
    const StoredValue* now = StoreOf(entry.store).Find(entry.key);
    const bool kept = now && Trimmed(*now) == *entry.value;
    EXPECT_EQ(kept, !IsGivenUp(entry)) << entry.key;
  }
}

// One level short of the limit, the window still opens and shows its sums, but the way on is shut.
TEST_F(Reviving, ItIsBlindedBelowLevel300) {
  SeedPlain("ceocount", 299);
  Start();
  Tap("OnClickMainMenuBtn:m_Revival");
  EXPECT_TRUE(Shows("Drovik Lv299: +0%"));
  EXPECT_FALSE(CanPress("OnClickRevival"));
  Tap("Revival/Panel/OnClickCloseBtn");
  EXPECT_FALSE(IsShown("Revival"));
}

TEST_F(Reviving, ItTradesTheRunForABonusAndKeepsTheRest) {
  const std::pair<const char*, int> kLost[] = {
      {"ceocount", 300}, {"count1", 25},    {"count17", 1},     {"count20alba3", 1},
      {"counterp2", 1},  {"counterM15", 1}, {"countCity10", 2}, {"isBoughtPlanet0", 1},
      {"AUTO", 1},       {"counter7", 1}};
  const std::pair<const char*, int> kKept[] = {
      {"cash", 12},    {"cashSuper", 5}, {"countDosa1", 4},   {"countDosa3", 2}, {"rating", 1},
      {"tr_level", 3}, {"FMenu", 1},     {"achievement2", 1}, {"otjang", 2}};
  for (const auto& [key, value] : kLost) SeedPlain(key, value);
  for (const auto& [key, value] : kKept) SeedPlain(key, value);
  for (int land = 1; land <= 7; ++land) SeedPlain(Key("counter", land), 1);
  // Prices and donations are floats, so they are seeded and checked apart from the two tables of
  // whole numbers.
  SeedPlain("gold", 1e9f);
  SeedPlain("TotalDonationFromPlanet", 5e9f);
  SeedPlain("nowpricehouse", 9e9f);
  SeedSecond("albaTrainingGpsLv0", 25);
  SeedSecond("skillLv1", 7);
  SeedSecond("ReviveCount", 2);
  SeedSecond("ClickReviveCoefficient", 57);
  Start();
  Wait(1);
  // Earned a moment ago, and so not yet in the stores.
  Game().d_Antique._antiqueCnt[3] = 2;

  Tap("OnClickMainMenuBtn:m_Revival");
  // The sum of the four lines below: 1 + 0 + 40 + 2 = 43, with the 2.5% of the training counted as
  // 2.
  EXPECT_TRUE(Shows("Gold per tap +43% for ever"));
  EXPECT_TRUE(Shows("Drovik Lv300: +1%\nEvery worker: +0%\nEvery building: +40%"));
  EXPECT_TRUE(Shows("Training (2.5%): +2%"));
  EXPECT_TRUE(Shows("Revivals so far: 2   Bonus so far: +57%"));
  Tap("OnClickRevival");
  Tap("OnClickReviveCancel");
  EXPECT_FALSE(Game().bReset);

  Tap("OnClickRevival");
  Tap("OnClickRevive");
  // A second press during the animation would otherwise start another revival.
  EXPECT_FALSE(CanPress("OnClickRevive"));
  Back();  // must not cut the animation short, which alone brings the reload
  EXPECT_EQ(audio.TimesPlayed("effects/Revival"), 1);
  Wait(5);
  EXPECT_FALSE(Game().bReset);

  // What follows is read after a restart, so it must have reached the stores and not just the
  // running game.
  Restart();
  for (const auto& [key, value] : kLost) EXPECT_EQ(PlainStore().GetInt(key), 0) << key;
  for (const auto& [key, value] : kKept) EXPECT_EQ(PlainStore().GetInt(key), value) << key;
  EXPECT_EQ(PlainStore().GetFloat("TotalDonationFromPlanet"), 0);
  // A price goes back to the first one in the table, not to 0.
  EXPECT_EQ(PlainStore().GetFloat("nowpricehouse"), GameSave().landCosts[0]);
  EXPECT_EQ(GameSave()._albaTrainingGpsLv[0], 0);
  EXPECT_EQ(GameSave()._skillLv[1], 7);
  // This was set in memory only, so the revival must have saved the game before giving up the run.
  EXPECT_EQ(Game().d_Antique._antiqueCnt[3], 2);
  EXPECT_EQ(Game().d_Revival.ReviveCount, 3);
  EXPECT_EQ(Game().click->totalGold, 0);
  Tap("PlayField");
  // The bonus is now 57 + 43 = 100%, which doubles the single coin of a tap at level 0.
  EXPECT_FLOAT_EQ(Game().click->totalGold, 2);
}

TEST_F(Reviving, TheProxyEarnersNapGoesOnThroughIt) {
  SeedPlain("ceocount", 300);
  SeedPlain("countDosa1", 1);
  SeedPlain("dosaCooltime", 200.0f);
  // Leaving at this very moment means that no absence shortens the 200 seconds.
  SeedPlain("ExitTime", device.Now().ToText());
  Start();
  for (const char* button : {"OnClickMainMenuBtn:m_Revival", "OnClickRevival", "OnClickRevive"}) {
    Tap(button);
  }
  Wait(5);
  // Shows that the revival did take place; otherwise the shut button below would prove nothing.
  EXPECT_EQ(GameSave().ceocount, 0);
  EXPECT_FALSE(CanPress("OnClickPlayDosa"));
}

TEST_F(Reviving, QuittingDuringTheAnimationStillRevivesOnce) {
  SeedPlain("ceocount", 305);
  SeedPlain("gold", 1e9f);
  Start();
  Tap("OnClickMainMenuBtn:m_Revival");
  Tap("OnClickRevival");
  Tap("OnClickRevive");
  // Stops inside the animation, which the other tests give five seconds to finish.
  Wait(1.5);
  Restart();
  EXPECT_EQ(GameSave().ceocount, 0);
  EXPECT_EQ(Game().click->totalGold, 0);
  // Level 305 is worth 2 where level 300 is worth 1. Exactly 2 means that the bonus was neither
  // lost nor added twice.
  EXPECT_EQ(Game().d_Revival.ClickReviveCoefficient, 2);
}

}  // namespace
}  // namespace drovik
