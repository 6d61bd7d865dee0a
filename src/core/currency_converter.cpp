#include "core/currency_converter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "platform/text/number_format.h"

namespace drovik {
namespace {

constexpr std::array<std::string_view, 4> kFourDigitLanguages{
    "Korean", "Japanese", "Chinese (Simplified)", "Chinese (Traditional)"};
constexpr int kFirstUnitTerm = 14;

}  // namespace

void CurrencyConverter::OnCreate() {
  ClaimSlot(*this);
  for (int group = 1; group < std::ssize(unitSymbol); ++group) {
    unitSymbol[group] = Tr(Key("E", kFirstUnitTerm + group - 1));
  }
  groups_of_four_ = std::ranges::count(kFourDigitLanguages, Languages().current().name) > 0;
}

std::string CurrencyConverter::GetCurrencyIntoString(float value, std::string_view color) const {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return ToText(value);

  // A float has at most 39 digits, so the unit words never run out.
  const std::string digits = Fixed(std::abs(value), 0);
  const std::size_t width = groups_of_four_ ? 4 : 3;
  std::string text;
  std::string_view rest = digits;
  while (!rest.empty()) {
    const std::size_t group = (rest.size() - 1) / width;
    const std::string_view number = rest.substr(0, rest.size() - group * width);
    rest.remove_prefix(number.size());

    const std::size_t first = number.find_first_not_of('0');
    if (first == std::string_view::npos) continue;
    text += number.substr(first);
    if (groups_of_four_) {
      text += unitSymbol[group];
    } else {
      text.append("<color=").append(color).append(">").append(unitSymbol[group]).append("</color>");
    }
  }
  return value < 0 && !text.empty() ? "-" + text : text;
}

std::string GoldText(float value, std::string_view color) {
  return CurrencyConverter::Instance()->GetCurrencyIntoString(value, color);
}

}  // namespace drovik
