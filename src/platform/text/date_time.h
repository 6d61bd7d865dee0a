#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drovik {

// A reading of a calendar and clock, to the millisecond, with no time zone. It stays within the
// years 1 to 9999, and starts at the first moment of that range.
class DateTime final {
 public:
  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  DateTime() = default;
  // Empty when no such moment exists.
  static std::optional<DateTime> From(const Fields& fields);
  // The reading of a clock that is `seconds` past 01/01/1970 00:00:00.
  static DateTime FromUnixSeconds(double seconds);
  // Reads month/day/year or year/month/day, with "/" or "-", and an optional time of day.
  static std::optional<DateTime> Parse(std::string_view text);

  Fields fields() const;
  // Midnight at the start of the same day.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  // "12/17/2026 23:51:25"
  std::string ToText() const;
  // "2026/12/17 00:00:00"
  std::string ToDayText() const;

  // The seconds from `b` to `a`.
  friend double operator-(DateTime a, DateTime b) {
    return static_cast<double>(a.milliseconds_ - b.milliseconds_) / 1000;
  }
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that it sees is the compiler's own
  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  explicit DateTime(std::int64_t milliseconds) : milliseconds_(milliseconds) {}

  std::int64_t milliseconds_ = 0;
};

}  // namespace drovik
