#pragma once

#include <array>

namespace drovik {

// The permanent bonus on gold per tap that revivals have earned, and what the next would add. All
// coefficients are in percent; `level` is Drovik's.
class DataRevival final {
 public:
  static constexpr int MinRevivalLevel = 300;
  // For owning all workers, buildings, pictures, premium workers, companies, cities and planets.
  static constexpr std::array<int, 7> COEFFICIENTASSETS{20, 40, 60, 80, 100, 300, 1000};

  int ClickReviveCoefficient = 0;
  int ReviveCount = 0;
  // What each collection gave in the last GetCoefficientOfAsset.
  std::array<int, 7> CoefficientAssets{};

  void Load();
  void Save() const;

  static int GetCoefficientOnlyDrovikLv(int level);
  int GetCoefficientOfAsset();
  static int GetCoefficientOfAlbaTraining();
  static int GetCoefficientOfRemodeling();
  // The sum of the four above.
  int GetCoefficientToGainRevive(int level);
  // Adds that sum, counts the revival and saves.
  void SetCoefficient(int level);
};

}  // namespace drovik
