#pragma once

namespace drovik {

// The dungeon's gold bars, level and six upgrades, with their effects and prices. It saves itself
// after every change.
class DataDungeon final {
 public:
  // The last level at which each upgrade can still be raised.
  static constexpr int CRITICALGPC_MAX = 249;
  static constexpr int CRITICALRATE_MAX = 189;
  static constexpr int SKILL1_MAX = 98;
  static constexpr int SKILL2_MAX = 40;

  float _myGoldbar = 0;
  int _currentLevel = 1;  // one more than the floors cleared
  int _addGPC1 = 0;
  int _addGPC2 = 0;
  int _criticalGPC = 0;
  int _criticalRate = 0;
  int _skill1 = 1;
  int _skill2 = 1;

  void Load();
  void Save() const;

  void AddGoldbar(float goldbar);
  void SubtractGoldbar(float price);  // does not save
  void CurrentLevelClear();
  // Percent on gold per second.
  int GetDungeonBonusGPSBuff() const;

  // The effects, `add` levels above the current one.
  float GetAddGPC1(int add) const;       // gold bars on every tap
  float GetAddGPC2(int add) const;       // likewise
  int GetCriticalGPC(int add) const;     // percent on a critical tap
  float GetCriticalRate(int add) const;  // percent chance of one
  int GetSkill1Effect(int add) const;    // taps' worth of gold bars
  float GetSkill2Effect(int add) const;  // seconds of freezing
  static constexpr float GetSkill1CooldownTime() { return 30; }
  static constexpr float GetSkill2CooldownTime() { return 30; }

  // In gold bars.
  float GetPriceAddGPC1() const;
  float GetPriceCriticalGPC() const;
  float GetPriceCriticalRate() const;
  // In mana.
  static constexpr int GetPriceAddGPC2() { return 3; }
  static constexpr int GetPriceSkill1() { return 5; }
  int GetPriceSkill2() const { return _skill2; }

  bool _checkCriticalGPCMax() const { return _criticalGPC > CRITICALGPC_MAX; }
  bool _checkCriticalRateMax() const { return _criticalRate > CRITICALRATE_MAX; }
  bool _checkSkill1Max() const { return _skill1 > SKILL1_MAX; }
  bool _checkSkill2Max() const { return _skill2 > SKILL2_MAX; }

  // Each takes its price unasked, so the caller checks the balance. At the cap they do nothing.
  void LevelUpAddGPC1();
  void LevelUpAddGPC2();
  void LevelUpCriticalGPC();
  void LevelUpCriticalRate();
  void LevelUpSkill1();
  void LevelUpSkill2();

 private:
  void Raise(int& level);
};

}  // namespace drovik
