#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every language. A float counts for 7 significant digits and a double
// for 15; what is left is rounded with halves away from zero.
namespace drovik {

// A number's decimal digits. Any arithmetic type converts to it.
class Decimal final {
 public:
  Decimal(float value) : Decimal(value, 7) {}
  Decimal(double value) : Decimal(value, 15) {}
  Decimal(int value) : Decimal(std::int64_t{value}) {}
  Decimal(std::int64_t value);

  friend std::string ToText(Decimal number);
  friend std::string Fixed(Decimal number, int decimals);
  friend std::string Percent(Decimal fraction, int decimals);

 private:
  Decimal(double value, int precision);
  void RoundTo(int digits);
  char DigitAt(int index) const;

  std::string digits_;  // with no zeros at either end, so empty for zero
  int point_ = 0;       // how many of them stand before the decimal point
  int precision_ = 19;
  bool negative_ = false;
  const char* special_ = nullptr;  // the text of an infinity or NaN
};

// The shortest form: "12", "0.2", "1E+15", "Infinity".
std::string ToText(Decimal number);
// "1234.5"
std::string Fixed(Decimal number, int decimals);
// "1,235", or "1,234.5" with one decimal.
std::string Grouped(Decimal number, int decimals = 0);
// 0.2 gives "20 %", or "20.00 %" with two decimals.
std::string Percent(Decimal fraction, int decimals);
// With leading zeros: Padded(7, 2) is "07".
std::string Padded(std::int64_t number, int digits);

// "9:05", or "09:05" with two minute digits. The minutes do not wrap.
std::string MinutesAndSeconds(int seconds, int minute_digits = 1);
// "1:09:05", or "01:09:05" with two hour digits.
std::string HoursMinutesAndSeconds(int seconds, int hour_digits = 1);

// Each reads the whole text, apart from white space around it, and is empty for anything else.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace drovik
