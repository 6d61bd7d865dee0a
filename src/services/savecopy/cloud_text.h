#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/storage.h"

// The cloud text holds the live game and the four slots as records "key|value" joined by "&":
// first the synced slot, then for each key of the key table its four slot copies and itself.
namespace drovik {

class Store;

// An absent key is written as its type's zero.
std::string WriteCloudText(const Store& plain, const Store& second);

// The writes and deletions that restore a text. Empty when the text names no synced slot, repeats
// a key, or holds a value that is not of its key's type.
std::optional<std::vector<StoredEntry>> ParseCloudText(std::string_view text);

}  // namespace drovik
