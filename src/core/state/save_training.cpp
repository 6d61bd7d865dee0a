#include <cmath>

#include "core/state/save.h"
#include "platform/engine/numbers.h"

namespace drovik {
namespace {

double ExpPerTick(int alba, int level) {
  return SaturatingMultiply(alba + 1, SaturatingAdd(level, 1));
}

float GpsPercent(int alba, int level) {
  return static_cast<float>(alba + 1) * 0.1f * static_cast<float>(level);
}

}  // namespace

double Save::GetAlbaExpAmount(int alba) const {
  return ExpPerTick(alba, _albaTrainingLv[alba]);
}

double Save::GetAlbaExpNextAmount(int alba) const {
  return ExpPerTick(alba, SaturatingAdd(_albaTrainingLv[alba], 1));
}

float Save::GetAlbaGpsLvAmount(int alba) const {
  return GpsPercent(alba, _albaTrainingGpsLv[alba]);
}

float Save::GetAlbaGpsNextAmount(int alba) const {
  return GpsPercent(alba, SaturatingAdd(_albaTrainingGpsLv[alba], 1));
}

double Save::GetPracticeExpUpCost(int alba) const {
  auto cost = static_cast<float>(5 * (alba + 1));
  int step = 2 * (alba + 1);
  // The cost is infinite within a thousand levels, which bounds the loop for any stored level.
  for (int level = 0; level < _albaTrainingLv[alba] && std::isfinite(cost); ++level) {
    cost = Pow(cost, 1.005f) + static_cast<float>(2 * step);
    step += alba + 1;
  }
  return static_cast<double>(RoundToEven(cost));
}

double Save::GetPracticeGpsUpCost(int alba) const {
  const float exponent = Pow(1.01f, static_cast<float>(_albaTrainingGpsLv[alba]));
  return static_cast<double>(RoundToEven(Pow(static_cast<float>(100 * alba + 100), exponent)));
}

float Save::GetPracticeTotalGpsBuff() const {
  float bonus = 0;
  for (int alba = 0; alba < Config::ALBA_CNT; ++alba) {
    bonus += static_cast<float>(_albaTrainingGpsLv[alba]) * 0.001f * static_cast<float>(alba + 1);
  }
  return 1 + bonus;
}

float Save::GetExpTime(int alba) const {
  float seconds = Config::AlbaTrainingWaitSec(alba);
  // Stops once nothing measurable is left, which bounds the loop for any stored level.
  for (int level = 0; level < _albaTrainingLv[alba] && std::isnormal(seconds); ++level) {
    seconds += seconds * -0.01f;
  }
  return seconds;
}

}  // namespace drovik
