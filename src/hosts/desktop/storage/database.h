#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "hosts/desktop/handle.h"

namespace drovik {

class DatabaseError final : public std::runtime_error {
 public:
  DatabaseError(int code, const char* message) : std::runtime_error(message), code_(code) {}

  // The file's content is at fault, rather than the disk, a permission or another program.
  bool is_damage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
  }

 private:
  int code_;
};

// A prepared statement. Like Database, it throws DatabaseError.
class Statement final {
 public:
  Statement(sqlite3* database, const char* sql);

  // Starts it afresh with these parameters. Texts are not copied.
  template <typename... Values>
  Statement& With(const Values&... values) {
    sqlite3_reset(statement_.get());
    int index = 0;
    (Bind(++index, values), ...);
    return *this;
  }
  // Runs it as far as its next row. False when there are no more.
  bool Step();

  bool IsNull(int column) const;
  std::int64_t Integer(int column) const;
  double Real(int column) const;
  // Valid until the next step.
  std::string_view Text(int column) const;

 private:
  void Bind(int index, int value) { Bind(index, std::int64_t{value}); }
  void Bind(int index, std::int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view value);

  Handle<sqlite3_stmt, sqlite3_finalize> statement_;
};

// A connection to an SQLite file. Closing it rolls back a transaction that is still open.
class Database final {
 public:
  enum class Access : std::uint8_t {
    Write,    // creates the file if need be
    Inspect,  // leaves the file and its log as they are
    Frozen,   // needs no helper files, so it works in a read-only folder; ignores the log
  };

  Database(const std::filesystem::path& path, Access access);

  void Execute(const char* sql);
  Statement Prepare(const char* sql) { return {connection_.get(), sql}; }
  void SetPatience(int milliseconds) { sqlite3_busy_timeout(connection_.get(), milliseconds); }

 private:
  Handle<sqlite3, sqlite3_close_v2> connection_;
};

}  // namespace drovik
