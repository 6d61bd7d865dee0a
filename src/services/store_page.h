#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drovik {

// Cuts the published version out of the game's store page, supposing that it is as long as
// `app_version`. Empty when the page has no such field, or ends too soon.
std::optional<std::string> CutStoreVersion(std::string_view page, std::string_view app_version);

}  // namespace drovik
