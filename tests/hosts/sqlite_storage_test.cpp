#include "hosts/desktop/storage/sqlite_storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <map>

#include "hosts/desktop/file_assets.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<StoredEntry>;
using Values = std::map<std::pair<StoreId, std::string>, StoredValue>;
using enum StoreId;

Values ValuesOf(const Entries& entries) {
  Values values;
  for (const StoredEntry& entry : entries) values[{entry.store, entry.key}] = *entry.value;
  return values;
}

Entries ManyKeys(int value) {
  Entries entries;
  for (int i = 0; i < 500; ++i) entries.push_back({Plain, "Key" + std::to_string(i), value});
  return entries;
}

class SqliteStorageTest : public testing::Test {
 protected:
  StoredGame Start() { return SqliteStorage(folder_.path()).Load(); }
  void StartAndCommit(const Entries& changes) {
    ASSERT_TRUE(SqliteStorage(folder_.path()).Commit(changes));
  }

  TemporaryFolder folder_;
  fs::path save_ = folder_ / "save.db";
};

TEST_F(SqliteStorageTest, EveryValueComesBackExactlyAndWithItsType) {
  const Entries entries{{Plain, "same", std::numeric_limits<int>::min()},
                        {Second, "same", 0.1f},
                        {Second, "whole", 3.0},
                        {Second, "huge", std::numeric_limits<double>::infinity()},
                        {Plain, "digits", std::string("007")},
                        {Plain, "빈", std::string()},
                        {Plain, "it's", std::string("a\0b", 3)},
                        {Second, "flag", true}};
  StartAndCommit({{Plain, "same", std::string("old")}, {Plain, "gone", 1}});
  StartAndCommit(entries);
  StartAndCommit({{Plain, "gone", std::nullopt}});

  const StoredGame game = Start();
  EXPECT_EQ(ValuesOf(game.entries), ValuesOf(entries));
  EXPECT_FALSE(game.notice);

  StartAndCommit({{Plain, "nan", std::nanf("")}});
  EXPECT_TRUE(std::isnan(std::get<float>(ValuesOf(Start().entries).at({Plain, "nan"}))));
}

TEST_F(SqliteStorageTest, AFileWithJustTheTableIsASave) {
  Database(save_, Database::Access::Write)
      .Execute(
          "CREATE TABLE prefs(store TEXT, key TEXT, type TEXT, value, PRIMARY KEY (store, key));"
          "INSERT INTO prefs VALUES ('second', 'Gold', 'double', 5), ('third', 'A', 'int', 1),"
          "('plain', 'B', 'blob', 1), ('plain', 'C', 'string', NULL)");
  StartAndCommit({{Plain, "C", 2}});
  EXPECT_EQ(ValuesOf(Start().entries), ValuesOf({{Second, "Gold", 5.0}, {Plain, "C", 2}}));
}

TEST_F(SqliteStorageTest, EachDamagedSaveIsSetAsideAndTheLastGoodStartGoesOn) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "not a database at all"; },
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(3072, 1024, 1024, '\xff'); },
  };
  StartAndCommit(ManyKeys(1));
  int count = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++count);
    StartAndCommit(ManyKeys(2));
    std::string bytes = *ReadFile(save_);
    damage(bytes);
    std::ofstream(save_) << bytes;

    const StoredGame game = Start();
    EXPECT_EQ(game.notice, StorageNotice::RestoredFromCopy);
    EXPECT_EQ(ValuesOf(game.entries), ValuesOf(ManyKeys(1)));
    EXPECT_EQ(ReadFile(folder_ / ("save.damaged-" + std::to_string(count) + ".db")), bytes);
    EXPECT_FALSE(Start().notice);
  }
}

TEST_F(SqliteStorageTest, ADamagedSaveWithNoGoodCopyStartsAnew) {
  std::ofstream(save_) << "rubbish";
  std::ofstream(folder_ / "save.last-good.db") << "more rubbish";
  const StoredGame game = Start();
  EXPECT_EQ(game.notice, StorageNotice::StartedAnew);
  EXPECT_TRUE(game.entries.empty());
  StartAndCommit(ManyKeys(1));
  EXPECT_EQ(Start().entries.size(), 500u);
}

TEST_F(SqliteStorageTest, ACommitOnAFullDiskChangesNothingAndCanBeOfferedAgain) {
  SqliteStorage storage(folder_.path());
  ASSERT_TRUE(storage.Commit(ManyKeys(1)));
  Entries large = ManyKeys(2);
  large.push_back({Plain, "large", std::string(200'000, 'x')});

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100'000, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool committed = storage.Commit(large);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(committed);
  EXPECT_EQ(ValuesOf(Start().entries), ValuesOf(ManyKeys(1)));
  EXPECT_TRUE(storage.Commit(large));
  EXPECT_EQ(ValuesOf(Start().entries), ValuesOf(large));
}

TEST_F(SqliteStorageTest, CommitsSurviveAProcessThatIsKilled) {
  EXPECT_EXIT(
      {
        SqliteStorage storage(folder_.path());
        storage.Commit(ManyKeys(7));
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(ValuesOf(Start().entries), ValuesOf(ManyKeys(7)));
}

}  // namespace
}  // namespace drovik
