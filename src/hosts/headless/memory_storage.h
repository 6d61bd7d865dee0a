#pragma once

#include <map>
#include <utility>

#include "platform/ports/storage.h"

namespace drovik {

// A disk that lasts as long as this object, and fails on request.
class MemoryStorage final : public Storage {
 public:
  std::map<std::pair<StoreId, std::string>, StoredValue> values;
  std::optional<StorageNotice> notice;  // given at the next load
  bool failing = false;
  int commits = 0;  // that succeeded

  StoredGame Load() override {
    StoredGame game{.notice = std::exchange(notice, std::nullopt)};
    for (const auto& [key, value] : values) game.entries.push_back({key.first, key.second, value});
    return game;
  }

  bool Commit(std::span<const StoredEntry> changes) override {
    if (failing) return false;
    ++commits;
    for (const StoredEntry& change : changes) {
      if (change.value) {
        values[{change.store, change.key}] = *change.value;
      } else {
        values.erase({change.store, change.key});
      }
    }
    return true;
  }
};

}  // namespace drovik
