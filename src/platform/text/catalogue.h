#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace drovik {

// Finds a term by a view of its key as well as by the key itself.
struct TermHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view term) const {
    return std::hash<std::string_view>{}(term);
  }
};

// One language's texts, by term key. Hashed, since a player's start reads a whole catalogue before
// it can show a word, and comparing keys in a tree took most of that time there.
using Catalogue = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;

// Reads a gettext PO file whose message identifiers are term keys. An empty text stays empty.
Catalogue ParseCatalogue(std::string_view po);

}  // namespace drovik
