#include "platform/ports/device.h"

#include <algorithm>

namespace drovik {

bool IsOpenableLink(std::string_view url) {
  const bool known_scheme =
      url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  return known_scheme &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace drovik
