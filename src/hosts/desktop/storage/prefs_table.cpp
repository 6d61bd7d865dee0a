/*
 * Stores preferences as rows of store, key, type name and value, and reads them back. The type
 * name is kept because SQLite's own types cannot tell a bool from an int, or a float from a
 * double. When changes are written, an entry without a value deletes its row.
 */
#include "hosts/desktop/storage/prefs_table.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>

namespace drovik {
namespace {

// In the order of StoredValue's alternatives.
constexpr std::array<std::string_view, 5> kTypeNames{"int", "float", "double", "string", "bool"};

std::string_view NameOf(StoreId store) {
  return store == StoreId::Plain ? "plain" : "second";
}

std::optional<StoredValue> ValueOf(std::string_view type, const Statement& row, int column) {
  if (type == "string") return std::string(row.Text(column));
  if (type == "bool") return row.Integer(column) != 0;
  if (type == "int") {
    // A number beyond the range of int is held to the nearest end: 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(row.Integer(column), INT_MIN, INT_MAX));
  }
  // SQLite stores not-a-number as NULL.
  const double real =
      row.IsNull(column) ? std::numeric_limits<double>::quiet_NaN() : row.Real(column);
  if (type == "double") return real;
  if (type == "float") return static_cast<float>(real);
  return std::nullopt;
}

}  // namespace

void CreatePrefsTable(Database& database) {
  // Without row numbers the key is the only index, so a changed value touches one page.
  database.Execute(
      "CREATE TABLE IF NOT EXISTS prefs("
      "store TEXT, key TEXT, type TEXT, value, PRIMARY KEY (store, key)) WITHOUT ROWID");
}

std::vector<StoredEntry> ReadPrefs(Database& database) {
  std::vector<StoredEntry> entries;
  Statement row = database.Prepare("SELECT store, key, type, value FROM prefs");
  while (row.Step()) {
    // Any name but the plain store's is taken for the second store here; the comparison below then
    // drops a row that has neither name.
    const StoreId store = row.Text(0) == NameOf(StoreId::Plain) ? StoreId::Plain : StoreId::Second;
    std::optional<StoredValue> value = ValueOf(row.Text(2), row, 3);
    if (!value || row.Text(0) != NameOf(store)) continue;
    // The key is copied, as its view ends with the next step.
    entries.push_back({store, std::string(row.Text(1)), std::move(value)});
  }
  return entries;
}

void WritePrefs(Database& database, std::span<const StoredEntry> changes) {
  // Takes the write lock at once, so a rival writer makes this fail before any row is touched.
  database.Execute("BEGIN IMMEDIATE");
  Statement put = database.Prepare(
      "INSERT INTO prefs(store, key, type, value) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT DO UPDATE SET type = ?3, value = ?4");
  Statement erase = database.Prepare("DELETE FROM prefs WHERE store = ? AND key = ?");
  for (const StoredEntry& change : changes) {
    const std::string_view store = NameOf(change.store);
    if (!change.value) {
      erase.With(store, change.key).Step();
      continue;
    }
    const std::string_view type = kTypeNames[change.value->index()];
    // The alternative held picks the overload of Bind: a bool goes in as 0 or 1, a float as a
    // double.
    std::visit([&](const auto& value) { put.With(store, change.key, type, value).Step(); },
               *change.value);
  }
  database.Execute("COMMIT");
}

}  // namespace drovik
