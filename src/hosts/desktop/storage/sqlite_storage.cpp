#include "hosts/desktop/storage/sqlite_storage.h"

#include <string>

#include "hosts/desktop/storage/prefs_table.h"

namespace drovik {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<StoredEntry>;

// A commit writes whole pages, and most commits change a few short rows.
constexpr const char* kSmallPages = "PRAGMA page_size = 1024";

fs::path WithSuffix(fs::path path, const char* suffix) {
  return path += suffix;
}

bool HasContent(const fs::path& path) {
  return fs::exists(path) && fs::file_size(path) > 0;
}

// SQLite reads the missing end of a page as zeros, which can pass for sound values. While there is
// a log, such a page may only be one that a full disk kept it from copying out of there.
bool IsCutShort(Database& database, const fs::path& path) {
  Statement page_size = database.Prepare("PRAGMA page_size");
  return !HasContent(WithSuffix(path, "-wal")) && page_size.Step() &&
         fs::file_size(path) % static_cast<std::uintmax_t>(page_size.Integer(0)) != 0;
}

// Empty when the file is damaged.
std::optional<Entries> Read(const fs::path& path, Database::Access access) {
  try {
    Database database(path, access);
    database.SetPatience(2000);
    Statement check = database.Prepare("PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok" || IsCutShort(database, path)) return std::nullopt;
    return ReadPrefs(database);
  } catch (const DatabaseError& error) {
    if (error.is_damage()) return std::nullopt;
    // A read-only folder or a full disk has no room for SQLite's helper files.
    if (access == Database::Access::Inspect && !HasContent(WithSuffix(path, "-wal"))) {
      return Read(path, Database::Access::Frozen);
    }
    throw std::runtime_error("cannot read " + path.string() + ": " + error.what());
  }
}

void WriteWhole(const fs::path& path, const Entries& entries) {
  fs::remove(path);
  Database database(path, Database::Access::Write);
  database.Execute(kSmallPages);
  database.Execute("PRAGMA journal_mode = OFF");
  CreatePrefsTable(database);
  WritePrefs(database, entries);
}

}  // namespace

SqliteStorage::SqliteStorage(const fs::path& folder)
    : save_(folder / "save.db"),
      copy_(folder / "save.last-good.db"),
      draft_(folder / "save.draft.db") {
  if (!fs::exists(save_)) return;
  if (std::optional<Entries> entries = Read(save_, Database::Access::Inspect)) {
    loaded_.entries = std::move(*entries);
    KeepCopy();
  } else {
    Recover();
  }
}

bool SqliteStorage::Commit(std::span<const StoredEntry> changes) {
  try {
    if (!database_) {
      // A first save appears with its table or not at all, so a crash cannot look like damage.
      if (!fs::exists(save_)) {
        WriteWhole(draft_, {});
        fs::rename(draft_, save_);
      }
      database_.emplace(save_, Database::Access::Write);
      database_->SetPatience(50);
      // In this mode a power cut may lose the last commits, but no commit waits for the disk.
      database_->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    }
    WritePrefs(*database_, changes);
    return true;
  } catch (const std::runtime_error&) {
    database_.reset();  // rolls back, and lets the next try find out whether things have mended
    return false;
  }
}

void SqliteStorage::KeepCopy() {
  try {
    WriteWhole(draft_, loaded_.entries);
    fs::rename(draft_, copy_);
  } catch (const std::runtime_error&) {
    // The older copy stays. If the disk is full, the first commit will tell the player.
    std::error_code ignored;
    fs::remove(draft_, ignored);
  }
}

void SqliteStorage::Recover() {
  std::optional<Entries> copy;
  if (fs::exists(copy_)) copy = Read(copy_, Database::Access::Frozen);
  loaded_.notice = copy ? StorageNotice::RestoredFromCopy : StorageNotice::StartedAnew;
  if (copy) loaded_.entries = std::move(*copy);
  try {
    WriteWhole(draft_, loaded_.entries);
    SetAside();
    fs::rename(draft_, save_);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(save_.string() +
                             " is damaged and cannot be replaced: " + error.what());
  }
}

void SqliteStorage::SetAside() {
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
    aside = save_.parent_path() / ("save.damaged-" + std::to_string(n) + ".db");
  }
  // Its log goes with it: left behind, that would be played into the new save.
  for (const char* suffix : {"-wal", "-journal"}) {
    if (HasContent(WithSuffix(save_, suffix))) {
      fs::rename(WithSuffix(save_, suffix), WithSuffix(aside, suffix));
    }
  }
  fs::remove(WithSuffix(save_, "-shm"));
  fs::rename(save_, aside);
}

}  // namespace drovik
