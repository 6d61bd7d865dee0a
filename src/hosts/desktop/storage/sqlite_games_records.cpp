/*
 * Keeps scores, saved games and play times in an SQLite file that is opened afresh for each call.
 * Loads and saves alike go through Transact, which makes the folder and tables if need be, runs
 * the given work and commits. A load gives an empty optional when that fails, which differs from
 * finding no records.
 */
#include "hosts/desktop/storage/sqlite_games_records.h"

#include "hosts/desktop/storage/database.h"

namespace drovik {
namespace {

// `modified` is in seconds since 1970, universal time.
constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS saved_games(name TEXT PRIMARY KEY, data TEXT, modified INTEGER);"
    "CREATE TABLE IF NOT EXISTS play_times(name TEXT PRIMARY KEY, seconds REAL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT PRIMARY KEY, score INTEGER)";

// Runs `work` in one transaction. Any failure changes nothing and gives false.
bool Transact(const std::filesystem::path& path, const auto& work) {
  // The connection lives inside this block, so an exception closes it and rolls back before false
  // is returned. Errors from SQLite and from the file system both derive from std::runtime_error.
  try {
    std::filesystem::create_directories(path.parent_path());
    Database database(path, Database::Access::Write);
    database.SetPatience(100);
    database.Execute("BEGIN");
    database.Execute(kTables);
    work(database);
    database.Execute("COMMIT");
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace

std::optional<GamesService::Scores> SqliteGamesRecords::LoadScores() {
  GamesService::Scores scores;
  const bool read = Transact(path_, [&](Database& database) {
    Statement row = database.Prepare("SELECT board, score FROM scores");
    while (row.Step()) scores.emplace(row.Text(0), row.Integer(1));
  });
  // Rows gathered before a failure are dropped, so a partial list is not taken for the whole.
  return read ? std::optional(std::move(scores)) : std::nullopt;
}

bool SqliteGamesRecords::SaveScores(const GamesService::Scores& scores) {
  return Transact(path_, [&](Database& database) {
    Statement put = database.Prepare("REPLACE INTO scores(board, score) VALUES (?, ?)");
    // Boards that are not in the map keep their stored score.
    for (const auto& [board, score] : scores) put.With(board, score).Step();
  });
}

std::optional<SavedGameRecord> SqliteGamesRecords::LoadGame(const std::string& name) {
  SavedGameRecord record;
  const bool read = Transact(path_, [&](Database& database) {
    Statement row = database.Prepare(
        "SELECT data, modified, seconds FROM saved_games LEFT JOIN play_times USING (name) "
        "WHERE name = ?");
    // A name without a row is no failure: the caller gets a default record.
    if (!row.With(name).Step()) return;
    // A game without a play time still has a row through the left join; its seconds are NULL and
    // read as 0.
    record = {std::string(row.Text(0)), DateTime::FromUnixSeconds(row.Real(1)), row.Real(2)};
  });
  return read ? std::optional(std::move(record)) : std::nullopt;
}

bool SqliteGamesRecords::SaveGame(const std::string& name, const SavedGameRecord& record) {
  const DateTime epoch = DateTime::FromUnixSeconds(0);
  return Transact(path_, [&](Database& database) {
    // Both tables change in one transaction, so a game and its play time stay in step. A record
    // without a time is stored as 0, the start of 1970.
    database.Prepare("REPLACE INTO saved_games(name, data, modified) VALUES (?, ?, ?)")
        .With(name, record.data, record.modified.value_or(epoch) - epoch)
        .Step();
    database.Prepare("REPLACE INTO play_times(name, seconds) VALUES (?, ?)")
        .With(name, record.played_seconds)
        .Step();
  });
}

}  // namespace drovik
