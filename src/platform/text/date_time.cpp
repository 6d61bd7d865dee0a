#include "platform/text/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/text/number_format.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kDaysBeforeUnix = 719'162;
constexpr std::int64_t kLastMoment = 3'652'059 * kDay - 1;

// Takes up to four digits off the front of `text`.
std::optional<int> TakeNumber(std::string_view& text) {
  const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits > 4) return std::nullopt;
  const std::optional<int> number = ParseInt(text.substr(0, digits));
  text.remove_prefix(digits);
  return number;
}

bool TakeOneOf(std::string_view& text, std::string_view characters) {
  if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

// Takes up to three numbers with a separator between them, and says how many it found.
int TakeNumbers(std::string_view& text, std::string_view separators, std::array<int, 3>& numbers) {
  int count = 0;
  do {
    const std::optional<int> number = TakeNumber(text);
    if (!number) return 0;
    numbers[count++] = *number;
  } while (count < 3 && TakeOneOf(text, separators));
  return count;
}

}  // namespace

std::optional<DateTime> DateTime::From(const Fields& f) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(f.year, 1, 9999) || !within(f.month, 1, 12) || !within(f.day, 1, 31) ||
      !within(f.hour, 0, 23) || !within(f.minute, 0, 59) || !within(f.second, 0, 59)) {
    return std::nullopt;
  }
  const auto date = std::chrono::year(f.year) / f.month / f.day;
  if (!date.ok()) return std::nullopt;
  const std::int64_t days =
      std::chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnix;
  return DateTime(days * kDay + ((f.hour * 60 + f.minute) * 60 + f.second) * std::int64_t{1000});
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime(kDaysBeforeUnix * kDay).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  const bool year_first = text.find_first_of("/-") == 4;
  std::array<int, 3> date{};
  std::array<int, 3> time{};
  if (TakeNumbers(text, "/-", date) != 3) return std::nullopt;
  if (TakeOneOf(text, " T") && TakeNumbers(text, ":", time) < 2) return std::nullopt;
  if (text == " AM" || text == " PM") {
    if (time[0] > 12) return std::nullopt;
    time[0] = time[0] % 12 + (text == " PM" ? 12 : 0);
  } else if (!text.empty()) {
    return std::nullopt;
  }
  if (!year_first) date = {date[2], date[0], date[1]};
  return From({date[0], date[1], date[2], time[0], time[1], time[2]});
}

DateTime::Fields DateTime::fields() const {
  const std::chrono::year_month_day date(
      std::chrono::sys_days(std::chrono::days(milliseconds_ / kDay - kDaysBeforeUnix)));
  const auto seconds = static_cast<int>(milliseconds_ % kDay / 1000);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

DateTime DateTime::Date() const {
  return DateTime(milliseconds_ / kDay * kDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  const double moved = static_cast<double>(milliseconds_) + seconds * 1000;
  return DateTime(std::llround(std::clamp(moved, 0.0, static_cast<double>(kLastMoment))));
}

DateTime DateTime::AddDays(double days) const {
  return AddSeconds(days * 86'400);
}

std::string DateTime::ToText() const {
  const Fields f = fields();
  return Padded(f.month, 2) + "/" + Padded(f.day, 2) + "/" + Padded(f.year, 4) + " " +
         Padded(f.hour, 2) + ":" + Padded(f.minute, 2) + ":" + Padded(f.second, 2);
}

std::string DateTime::ToDayText() const {
  const Fields f = fields();
  return Padded(f.year, 4) + "/" + Padded(f.month, 2) + "/" + Padded(f.day, 2) + " 00:00:00";
}

}  // namespace drovik
