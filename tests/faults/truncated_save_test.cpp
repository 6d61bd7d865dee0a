/*
 * Cuts a save file at a random length and expects the storage to open it with all the keys of a
 * single commit. Three files are cut in turn: a database that was closed, one copied while its
 * writer still runs, and that writer's write-ahead log. Which commit survives does not matter,
 * only that no two are mixed.
 */
#include <gtest/gtest.h>

#include <set>

#include "faults/seeds.h"
#include "hosts/desktop/storage/sqlite_storage.h"
#include "platform/engine/random.h"
#include "platform/engine/store.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 500;

// Every key holds the number of the commit that wrote it.
std::vector<StoredEntry> Generation(int number) {
  std::vector<StoredEntry> entries;
  for (int i = 0; i < kKeys; ++i) entries.push_back({StoreId::Plain, Key("key", i), number});
  return entries;
}

// As after a power cut or a copy that was broken off.
TEST(FaultsOfTheDisk, ASaveCutShortOpensAsOneWholeCommit) {
  const TemporaryFolder closed;
  // This storage is a temporary and closes at the end of the statement, so the copy below takes
  // files that nothing has open.
  ASSERT_TRUE(SqliteStorage(closed.path()).Commit(Generation(2)));
  const TemporaryFolder open;
  fs::copy(closed.path(), open.path());
  ASSERT_TRUE(SqliteStorage(closed.path()).Commit(Generation(3)));
  // Stays open until the test ends, so that its log is still beside the database when the two are
  // copied.
  SqliteStorage running(open.path());
  ASSERT_TRUE(running.Commit(Generation(3)) && running.Commit(Generation(4)));

  const fs::path files[] = {closed / "save.db", open / "save.db", open / "save.db-wal"};
  for (const int seed : Seeds(60)) {
    RandomNumbers chance(seed);
    const fs::path& file = files[seed % std::size(files)];
    const auto size = static_cast<int>(fs::file_size(file));
    // Losing only the last few bytes is the hardest to notice.
    const int length =
        seed % 2 == 0 ? chance.Range(0, size) : size - chance.Range(1, 1 + seed % 64);
    SCOPED_TRACE(testing::Message() << file << " cut from " << size << " to " << length);
    const TemporaryFolder folder;
    fs::copy(file.parent_path(), folder.path());
    fs::resize_file(folder / file.filename(), length);

    SqliteStorage storage(folder.path());
    const StoredGame game = storage.Load();
    std::set<StoredValue> generations;
    for (const StoredEntry& entry : game.entries) generations.insert(*entry.value);
    ASSERT_EQ(game.entries.size(), kKeys);
    ASSERT_EQ(generations.size(), 1u);
    ASSERT_TRUE(storage.Commit(Generation(5)));
  }
}

}  // namespace
}  // namespace drovik
