#pragma once

#include <filesystem>
#include <optional>

#include "hosts/desktop/storage/database.h"
#include "platform/ports/storage.h"

namespace drovik {

// Keeps both stores in `save.db`. Each good start leaves a copy, `save.last-good.db`. A damaged
// save is renamed to `save.damaged-N.db`, and the copy takes its place.
class SqliteStorage final : public Storage {
 public:
  // Reads the save. Throws std::runtime_error when it can be neither read nor safely replaced.
  explicit SqliteStorage(const std::filesystem::path& folder);

  StoredGame Load() override { return std::move(loaded_); }
  bool Commit(std::span<const StoredEntry> changes) override;

 private:
  void KeepCopy();
  void Recover();
  void SetAside();

  std::filesystem::path save_;
  std::filesystem::path copy_;
  std::filesystem::path draft_;  // a file is written whole under this name, then renamed
  StoredGame loaded_;
  std::optional<Database> database_;
};

}  // namespace drovik
