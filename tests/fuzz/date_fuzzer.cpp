#include <cstring>

#include "core/time/stored_date.h"
#include "fuzzer.h"

namespace drovik {
namespace {

// It is stored to the second, and reads back as it was.
void CheckStoring(DateTime time) {
  const std::optional<DateTime> back = DateTime::Parse(time.ToText());
  assert(back && time - *back >= 0 && time - *back < 1);
  assert(DateTime::Parse(time.ToDayText()) == time.Date());
}

}  // namespace

void Fuzz(std::string_view input) {
  // The last bytes also serve as a stretch of time, which may be anything that a double can be.
  double seconds = 0;
  if (input.size() >= sizeof seconds) {
    std::memcpy(&seconds, &input[input.size() - sizeof seconds], sizeof seconds);
  }
  CheckStoring(DateTime::FromUnixSeconds(seconds));
  for (const std::optional<DateTime>& time : {DateTime::Parse(input), ParseStoredDate(input)}) {
    if (!time) continue;
    CheckStoring(*time);
    CheckStoring(time->AddSeconds(seconds));
  }
}

}  // namespace drovik
