#pragma once

#include <span>
#include <vector>

#include "hosts/desktop/storage/database.h"
#include "platform/ports/storage.h"

namespace drovik {

// The format of a save: one table, with a row for each key of either store.

void CreatePrefsTable(Database& database);
// Leaves out rows of an unknown store or type.
std::vector<StoredEntry> ReadPrefs(Database& database);
// One transaction. After a failure it is still open, and the connection must be closed.
void WritePrefs(Database& database, std::span<const StoredEntry> changes);

}  // namespace drovik
