#pragma once

#include <optional>
#include <string_view>

#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace drovik {

// Reads a stored date, whose parts may also be separated by dots.
inline std::optional<DateTime> ParseStoredDate(std::string_view text) {
  return DateTime::Parse(Replace(text, ".", "/"));
}

}  // namespace drovik
