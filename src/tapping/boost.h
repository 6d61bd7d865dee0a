#pragma once

// The four timed boosts, which are numbered alike on the skill bar and in the skill popup: tap and
// income for mana, then tap and income for golden mana.
namespace drovik {

inline constexpr int kBoostCount = 4;
inline constexpr int kBoostPrice = 1;
inline constexpr float kBoostBaseSeconds = 10;
inline constexpr float kBoostSecondsPerLevel = 0.1f;

enum class eItemBtnType { Click, Sec };

constexpr eItemBtnType BoostType(int boost) {
  return boost % 2 == 0 ? eItemBtnType::Click : eItemBtnType::Sec;
}
constexpr bool IsGoldenBoost(int boost) {
  return boost >= 2;
}
constexpr float BoostFactor(int boost) {
  return IsGoldenBoost(boost) ? 100 : 10;
}
constexpr float BoostSeconds(int skill_level) {
  return kBoostBaseSeconds + static_cast<float>(skill_level) * kBoostSecondsPerLevel;
}

}  // namespace drovik
