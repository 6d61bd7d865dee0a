#include "saves.h"

#include <stdexcept>

#include "hosts/desktop/storage/sqlite_storage.h"
#include "remodel/data_remodeling.h"
#include "support/late_game.h"

namespace drovik {

void WriteSave(Progress progress, const std::filesystem::path& folder) {
  if (progress == Progress::NewGame) return;
  std::vector<StoredEntry> entries = LateGame();
  // With the last remodelling step still to do, the building site can be visited.
  entries.push_back({StoreId::Second, "remodelingType", DataRemodeling::REMODELING_MAX - 1});
  if (!SqliteStorage(folder).Commit(entries)) {
    throw std::runtime_error("cannot write a save in " + folder.string());
  }
}

}  // namespace drovik
