#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace drovik {

enum class StoreId : std::uint8_t { Plain, Second };

using StoredValue = std::variant<int, float, double, std::string, bool>;

struct StoredEntry {
  StoreId store = StoreId::Plain;
  std::string key;
  std::optional<StoredValue> value;  // empty in a commit that deletes the key
};

// Trouble with the save that the player must be told about.
enum class StorageNotice : std::uint8_t {
  RestoredFromCopy,  // it was damaged; the game goes on from the last good copy
  StartedAnew,       // it was damaged and there was no copy
  CommitFailed,      // progress is not being kept for now
  OpenElsewhere,     // another window owns it, so this one keeps nothing
};

struct StoredGame {
  std::vector<StoredEntry> entries;
  std::optional<StorageNotice> notice;
};

// Where both preference stores last between runs.
class Storage {
 public:
  virtual ~Storage() = default;

  // Called once, before the first scene.
  virtual StoredGame Load() = 0;
  // Applies all of the changes or none of them. A failed commit is offered again later.
  virtual bool Commit(std::span<const StoredEntry> changes) = 0;
};

}  // namespace drovik
