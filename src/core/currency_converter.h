#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

// Writes amounts of gold as groups of digits, each followed by its unit word: groups of four in
// Korean, Japanese and Chinese ("1만2345"), and of three with coloured words elsewhere ("12K345").
class CurrencyConverter final : public Component, public Single<CurrencyConverter> {
 public:
  static constexpr std::string_view kOrange = "#FF8000";

  // `color` is that of the unit words in the three-digit form.
  std::string GetCurrencyIntoString(float value, std::string_view color = kOrange) const;

 private:
  void OnCreate() override;

  // By group, from the right. A language switch reloads the scene, so they are read only once.
  std::array<std::string, 16> unitSymbol;
  bool groups_of_four_ = false;
};

// An amount of gold as the player reads it.
std::string GoldText(float value, std::string_view color = CurrencyConverter::kOrange);

}  // namespace drovik
