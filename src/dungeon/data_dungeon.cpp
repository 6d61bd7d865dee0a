/*
 * Holds the dungeon's levels and goldbars, moves them to and from the second store, and derives
 * effects and prices from the levels. An upgrade checks its cap if it has one, pays at the current
 * level, then goes through Raise, which adds one and saves everything. The `add` argument of the
 * effect getters previews a level that many steps away without changing anything.
 */
#include "dungeon/data_dungeon.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kGoldbarsPerLevel = 100'000;
constexpr int kMaxGpsPercent = 100;

// A level below 1 is mended in the store as well.
int LoadLevelFromOne(std::string_view key) {
  // An absent key reads as 1 and is not written, so Load can still tell that no level was ever
  // stored.
  if (SecondStore().GetInt(key, 1) < 1) SecondStore().SetInt(key, 1);
  return SecondStore().GetInt(key, 1);
}

float LevelWith(int level, int add) {
  return static_cast<float>(SaturatingAdd(level, add));
}

float GoldbarPrice(int level) {
  // Level 0 costs 100,000 and level 4 costs 500,000. Saturating keeps very high levels at the
  // largest int instead of overflowing.
  return static_cast<float>(SaturatingMultiply(SaturatingAdd(level, 1), kGoldbarsPerLevel));
}

}  // namespace

void DataDungeon::Load() {
  Store& store = SecondStore();
  _myGoldbar = store.GetFloat("myGoldbar");
  _currentLevel = LoadLevelFromOne("DungeonCurrentLevel");
  // Brings a lagging record up to the levels cleared: at level 5 with a record of 3, it becomes 4.
  // A store that holds no level gets no record.
  if (store.Has("DungeonCurrentLevel") && _currentLevel > store.GetInt("DungeonAch")) {
    store.SetInt("DungeonAch", _currentLevel - 1);
  }
  _addGPC1 = store.GetInt("addGPC1");
  _addGPC2 = store.GetInt("addGPC2");
  _criticalGPC = store.GetInt("criticalGPC");
  _criticalRate = store.GetInt("criticalRate");
  _skill1 = LoadLevelFromOne("DungeonSkill1");
  _skill2 = LoadLevelFromOne("DungeonSkill2");
}

void DataDungeon::Save() const {
  Store& store = SecondStore();
  store.SetFloat("myGoldbar", _myGoldbar);
  store.SetInt("DungeonCurrentLevel", _currentLevel);
  store.SetInt("addGPC1", _addGPC1);
  store.SetInt("addGPC2", _addGPC2);
  store.SetInt("criticalGPC", _criticalGPC);
  store.SetInt("criticalRate", _criticalRate);
  store.SetInt("DungeonSkill1", _skill1);
  store.SetInt("DungeonSkill2", _skill2);
  store.Flush();
}

void DataDungeon::AddGoldbar(float goldbar) {
  // A sum that is not a number, such as infinity plus minus infinity, leaves the balance as it
  // was.
  if (!std::isnan(_myGoldbar + goldbar)) _myGoldbar += goldbar;
  Save();
}

void DataDungeon::SubtractGoldbar(float price) {
  // Does not save; the LevelUp methods here that call it do so through Raise.
  _myGoldbar -= price;
}

void DataDungeon::CurrentLevelClear() {
  _currentLevel = SaturatingAdd(_currentLevel, 1);
  // An absent record is left for the next Load to make.
  const int cleared = _currentLevel - 1;
  // An absent record reads as `cleared` and so is not below it. Clearing level 5 raises a record
  // of 4 to 5, and Save then flushes it along with the level.
  if (SecondStore().GetInt("DungeonAch", cleared) < cleared) {
    SecondStore().SetInt("DungeonAch", cleared);
  }
  Save();
}

int DataDungeon::GetDungeonBonusGPSBuff() const {
  // Level 1 gives 0, and from level 101 on it stays at 100.
  return std::min(_currentLevel - 1, kMaxGpsPercent);
}

float DataDungeon::GetAddGPC1(int add) const {
  return LevelWith(_addGPC1, add) * 10;
}

float DataDungeon::GetAddGPC2(int add) const {
  return LevelWith(_addGPC2, add) * 20;
}

int DataDungeon::GetCriticalGPC(int add) const {
  return SaturatingAdd(_criticalGPC, add + 50);
}

float DataDungeon::GetCriticalRate(int add) const {
  return 1 + LevelWith(_criticalRate, add) * 0.1f;
}

int DataDungeon::GetSkill1Effect(int add) const {
  // Level 1 gives 10, and a preview with `add` 1 gives 15.
  return SaturatingMultiply(5, SaturatingAdd(_skill1, add + 1));
}

float DataDungeon::GetSkill2Effect(int add) const {
  // The bonus starts after level 1: level 1 gives a factor of 1, level 3 gives 1.2.
  return 1 + LevelWith(_skill2, add - 1) * 0.1f;
}

float DataDungeon::GetPriceAddGPC1() const {
  return GoldbarPrice(_addGPC1);
}

float DataDungeon::GetPriceCriticalGPC() const {
  return GoldbarPrice(_criticalGPC);
}

float DataDungeon::GetPriceCriticalRate() const {
  return GoldbarPrice(_criticalRate);
}

void DataDungeon::LevelUpAddGPC1() {
  // Pay before raising, since the price follows the level: from level 2 this takes 300,000, not
  // 400,000.
  SubtractGoldbar(GetPriceAddGPC1());
  Raise(_addGPC1);
}

void DataDungeon::LevelUpAddGPC2() {
  Game().click->SubtractCash(GetPriceAddGPC2());
  Raise(_addGPC2);
}

void DataDungeon::LevelUpCriticalGPC() {
  // At the cap nothing is paid, raised or saved.
  if (_checkCriticalGPCMax()) return;
  SubtractGoldbar(GetPriceCriticalGPC());
  Raise(_criticalGPC);
}

void DataDungeon::LevelUpCriticalRate() {
  if (_checkCriticalRateMax()) return;
  SubtractGoldbar(GetPriceCriticalRate());
  Raise(_criticalRate);
}

void DataDungeon::LevelUpSkill1() {
  if (_checkSkill1Max()) return;
  Game().click->SubtractCash(GetPriceSkill1());
  Raise(_skill1);
}

void DataDungeon::LevelUpSkill2() {
  if (_checkSkill2Max()) return;
  Game().click->SubtractCash(GetPriceSkill2());
  Raise(_skill2);
}

void DataDungeon::Raise(int& level) {
  level = SaturatingAdd(level, 1);
  Save();
}

}  // namespace drovik
