/*
 * Wraps SQLite connections and prepared statements, and turns failures to open, prepare, step or
 * execute into DatabaseError. A Database prepares statements on its connection; With resets one
 * and binds its parameters, Step runs it, and the column readers look at the row where it stopped.
 */
#include "hosts/desktop/storage/database.h"

#include <string>

namespace drovik {
namespace {

void Check(int result, sqlite3* database) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw DatabaseError(result, sqlite3_errmsg(database));
}

std::string UriOf(const std::filesystem::path& path) {
  std::string uri = "file://";
  for (const char c : std::filesystem::absolute(path).string()) {
    uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri;
}

}  // namespace

Statement::Statement(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), database);
  statement_.reset(statement);
}

bool Statement::Step() {
  const int result = sqlite3_step(statement_.get());
  Check(result, sqlite3_db_handle(statement_.get()));
  return result == SQLITE_ROW;
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

double Statement::Real(int column) const {
  return sqlite3_column_double(statement_.get(), column);
}

std::string_view Statement::Text(int column) const {
  // Fetched before its length, because fetching may convert the value and change the byte count.
  // NULL gives an empty view.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void Statement::Bind(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_.get(), index, value);
}

void Statement::Bind(int index, double value) {
  sqlite3_bind_double(statement_.get(), index, value);
}

void Statement::Bind(int index, std::string_view value) {
  // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty text.
  sqlite3_bind_text64(statement_.get(), index, value.empty() ? "" : value.data(), value.size(),
                      SQLITE_STATIC, SQLITE_UTF8);
}

Database::Database(const std::filesystem::path& path, Access access) {
  const std::string uri = UriOf(path) + (access == Access::Frozen ? "?immutable=1" : "");
  const int flags =
      SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (access == Access::Write ? SQLITE_OPEN_CREATE : 0);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
  // Owned before the check, since SQLite usually hands back a connection even when opening fails.
  connection_.reset(connection);
  Check(result, connection);
  if (access != Access::Write) {
    // Otherwise closing the last connection would copy the log into the file and delete it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr), connection_.get());
}

}  // namespace drovik
