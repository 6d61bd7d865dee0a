#pragma once

#include <array>

#include "core/config.h"

namespace drovik {

// Each antique, with the value that it changes.
enum class eAntique {
  Lamp,       // gold per tap
  Phone,      // the price of Drovik's level
  Clock,      // the workers' income
  Pipe,       // the workers' prices
  Tape,       // the appreciation of buildings
  Keyboard,   // of pictures
  Tv,         // of premium workers
  Book,       // of companies
  Turntable,  // the cities' income
  Ceramic,    // the planets' donations
  Computer,   // the offline reward
  Camera,     // the flying can's gold
  max
};

// The antique collection: levels, spare copies and the factors that follow from them.
class DataAntique final {
 public:
  static constexpr int kMaxLevel = 200;

  // Seconds until the next free draw; at or below 0 it is ready.
  int _drawAdCooltime = -1;
  std::array<int, Config::ANTIQUE_CNT> _antiqueCnt{};  // spare copies
  std::array<int, Config::ANTIQUE_CNT> _antiqueLv{};

  void Load();
  void Save() const;
  static void Delete();

  int GetAntiqueLv(int antique) const;
  void AntiqueLvUp(int antique);
  bool IsAllAntiqueMax() const;

  // In percent: the worth of one level, the bonus now, and the bonus one level higher.
  static float AntiqueContant(int antique);
  float CurrentValue(int antique) const;
  float CurrentValue(eAntique type) const { return CurrentValue(static_cast<int>(type)); }
  float NextValue(int antique) const;
  // The factor on the value that the antique changes.
  float AntiqueValue(eAntique type) const;
  // The chance that a reinforcement succeeds, in percent.
  float ReinforcePercent(int antique) const;

 private:
  // Only carried from load to save.
  int _drawAdCnt = 0;
  int _draw1Cnt = 0;
  int _draw11Cnt = 0;
};

}  // namespace drovik
