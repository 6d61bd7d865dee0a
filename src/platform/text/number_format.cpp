/*
 * Turns numbers into text and back. A Decimal holds plain decimal digits and the place of the
 * point, so rounding, scaling by 100 and layout work on characters and add no binary error. Fixed
 * does the rounding and layout, and ToText, Grouped and Percent all end in it. They take their
 * Decimal by value because they change it on the way. The parsers go the other way and reject text
 * that they cannot read to its end.
 */
#include "platform/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/text/strings.h"

namespace drovik {
namespace {

std::string InsertCommas(std::string text) {
  const auto first = text.find_first_of("0123456789");
  if (first == std::string::npos) return text;
  // Walks left from the point, or from the end when there is none, until at most three digits
  // remain: "1234567.5" gets commas at 4 and then 1, giving "1,234,567.5".
  for (auto at = std::min(text.find('.'), text.size()); at > first + 3;) text.insert(at -= 3, ",");
  return text;
}

template <typename Real>
std::optional<Real> ParseReal(std::string_view text, Real (*convert)(const char*, char**)) {
  using Limits = std::numeric_limits<Real>;
  // The copy also supplies the terminating null that the C functions need.
  const std::string trimmed(Trim(text));
  if (trimmed == "Infinity") return Limits::infinity();
  if (trimmed == "-Infinity") return -Limits::infinity();
  if (trimmed == "NaN") return Limits::quiet_NaN();
  // The C library would also take hexadecimal and other spellings.
  if (trimmed.empty() || trimmed.find_first_not_of("0123456789+-.eE") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  const Real value = convert(trimmed.c_str(), &end);
  // Text such as "1-2" stops early and a lone "+" does not start, so both leave `end` short of the
  // null. An infinity here means overflow, as in "1e999", since the spelled one has returned
  // above.
  if (*end != '\0' || std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace

// The sign is cut from the text rather than by negating the value, because the lowest int64 has no
// positive counterpart. No int64 has more than 19 digits, so this rounding just strips zeros.
Decimal::Decimal(std::int64_t value) : digits_(std::to_string(value)), negative_(value < 0) {
  if (negative_) digits_.erase(0, 1);
  point_ = static_cast<int>(digits_.size());
  RoundTo(precision_);
}

Decimal::Decimal(double value, int precision) : precision_(precision), negative_(value < 0) {
  if (!std::isfinite(value)) {
    special_ = std::isnan(value) ? "NaN" : negative_ ? "-Infinity" : "Infinity";
    return;
  }
  // Written with digits to spare and rounded here, since to_chars takes halves to the even digit.
  constexpr int kDecimals = 24;
  // Zeroed and filled to one short of its end, so that strtol below finds a terminator.
  char text[40] = {};
  std::to_chars(text, text + sizeof text - 1, std::abs(value), std::chars_format::scientific,
                kDecimals);
  // The text looks like "1.2345…e+03": one digit, a point, kDecimals digits, "e", then the signed
  // exponent. 1234.5 so gives the digits 12345 and point_ 4.
  digits_.assign(1, text[0]).append(text + 2, kDecimals);
  point_ = static_cast<int>(std::strtol(text + kDecimals + 3, nullptr, 10)) + 1;
  RoundTo(precision);
}

// Keeps the first `digits` digits and restores the rule that none at either end is zero. Rounding
// up drops trailing nines and raises the digit before them: 1996 to three digits goes from "199"
// to "2" with point_ still 4, which is 2000. If nines were all there was, a "1" one place further
// left replaces them. A negative count leaves zero, which loses its sign.
void Decimal::RoundTo(int digits) {
  const bool up = DigitAt(digits) >= '5';
  digits_.resize(std::clamp(digits, 0, static_cast<int>(digits_.size())));
  digits_.erase(digits_.find_last_not_of(up ? '9' : '0') + 1);
  if (!digits_.empty()) {
    if (up) ++digits_.back();
  } else if (up) {
    digits_.push_back('1');
    ++point_;
  } else {
    negative_ = false;
    point_ = 0;
  }
}

// Places outside the stored digits read as zero, which lets callers run past either end.
char Decimal::DigitAt(int index) const {
  return index >= 0 && index < static_cast<int>(digits_.size()) ? digits_[index] : '0';
}

std::string Fixed(Decimal number, int decimals) {
  if (number.special_) return number.special_;
  number.RoundTo(number.point_ + decimals);
  std::string text = number.negative_ ? "-" : "";
  // Starts at least one place before the point, so 0.05 (digits "5", point_ -1) still gets its
  // leading "0". With no decimals the loop ends before it reaches the point.
  for (int i = std::min(0, number.point_ - 1); i < number.point_ + decimals; ++i) {
    if (i == number.point_) text += '.';
    text += number.DigitAt(i);
  }
  return text;
}

std::string ToText(Decimal number) {
  const int count = static_cast<int>(number.digits_.size());
  const int exponent = number.point_ - 1;
  // Plain notation holds from 0.0001 up to the number's precision; a double of 1E+15 has exponent
  // 15 and falls outside.
  if (number.special_ || (exponent > -5 && exponent < number.precision_)) {
    return Fixed(number, std::max(0, count - number.point_));
  }
  number.point_ = 1;
  return Fixed(number, count - 1) + (exponent < 0 ? "E-" : "E+") + Padded(std::abs(exponent), 2);
}

std::string Grouped(Decimal number, int decimals) {
  return InsertCommas(Fixed(std::move(number), decimals));
}

std::string Percent(Decimal fraction, int decimals) {
  if (fraction.special_) return fraction.special_;
  // Moving the point two places multiplies by 100 exactly. Zero has no digits, and its point_
  // stays 0.
  if (!fraction.digits_.empty()) fraction.point_ += 2;
  return Grouped(std::move(fraction), decimals) + " %";
}

std::string Padded(std::int64_t number, int digits) {
  std::string text = std::to_string(number);
  const int sign = number < 0 ? 1 : 0;
  // The sign is not counted as a digit, and the zeros go after it: Padded(-7, 2) is "-07".
  return text.insert(sign, std::max(0, digits + sign - static_cast<int>(text.size())), '0');
}

std::string MinutesAndSeconds(int seconds, int minute_digits) {
  return Padded(seconds / 60, minute_digits) + ":" + Padded(seconds % 60, 2);
}

std::string HoursMinutesAndSeconds(int seconds, int hour_digits) {
  return Padded(seconds / 3600, hour_digits) + ":" + MinutesAndSeconds(seconds % 3600, 2);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Rejects trailing characters as in "12px", and also empty text and values beyond an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseReal<double>(text, std::strtod);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseReal<float>(text, std::strtof);
}

}  // namespace drovik
