#pragma once

#include <map>
#include <string>
#include <string_view>

namespace drovik {

// One language's texts, by term key.
using Catalogue = std::map<std::string, std::string, std::less<>>;

// Reads a gettext PO file whose message identifiers are term keys. An empty text stays empty.
Catalogue ParseCatalogue(std::string_view po);

}  // namespace drovik
