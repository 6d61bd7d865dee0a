/*
 * Writes the progress keys of both stores as one text, and turns such a text back into a list of
 * store changes. Both directions walk the same key table, which gives each key's store and type.
 * Parsing changes no store itself: it collects the whole list first and returns nothing if a
 * record proves malformed, so the caller never receives half a restore.
 */
#include "services/savecopy/cloud_text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/engine/store.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "services/savecopy/key_table.h"

namespace drovik {
namespace {

constexpr char DIV_INNER = '|';
constexpr char DIV_OUTTER = '&';

// The records of a text, which must outlive them.
class Records final {
 public:
  // False when a key is repeated.
  bool SetLoadedData(std::string_view text) {
    for (const std::string_view piece : Split(text, DIV_OUTTER)) {
      // Only the first bar splits a record, so a value may contain one: "a|b|c" is the key a with
      // the value "b|c". A piece without a bar is skipped.
      const std::size_t bar = piece.find(DIV_INNER);
      if (bar == piece.npos) continue;
      // An existing entry is not replaced by emplace, which reports it instead; that is how a
      // repeated key is noticed.
      if (!loadedData.emplace(piece.substr(0, bar), piece.substr(bar + 1)).second) return false;
    }
    return true;
  }

  // An absent key and a key with an empty value look the same to the caller.
  std::string_view GetDataStr(std::string_view name) const {
    const auto found = loadedData.find(name);
    return found == loadedData.end() ? std::string_view() : found->second;
  }

 private:
  std::unordered_map<std::string_view, std::string_view> loadedData;
};

struct Formatter {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(bool flag) const { return flag ? "1" : "0"; }
  std::string operator()(double number) const {
    // Rounded to the text's 15 digits, anything above this would be too large to read back.
    constexpr double kLargest = 1.79769313486231e308;
    // Infinity and NaN go round the clamp, which would otherwise turn an infinity into a finite
    // number.
    return ToText(std::isfinite(number) ? std::clamp(number, -kLargest, kLargest) : number);
  }
  // Int and float arrive here, since the template matches them exactly and the overloads above
  // would need a conversion.
  std::string operator()(auto number) const { return ToText(number); }
};

// Reads `text` as the type of the value that it visits.
struct Parser {
  using Result = std::optional<StoredValue>;
  std::string_view text;

  static Result Number(auto number) {
    return number && !std::isnan(*number) ? Result(*number) : std::nullopt;
  }
  Result operator()(int) const { return Number(ParseInt(text)); }
  Result operator()(float) const { return Number(ParseFloat(text)); }
  Result operator()(double) const { return Number(ParseDouble(text)); }
  Result operator()(const std::string&) const { return std::string(text); }
  Result operator()(bool) const {
    const std::optional<int> number = ParseInt(text);
    // An integer other than 1 reads as false, but a text that is no integer is refused.
    return number ? Result(*number == 1) : std::nullopt;
  }
};

// Adds the changes for the five records of `key`. False when one of them is malformed.
bool ParseKey(const Records& records, const ProgressKey& key, std::vector<StoredEntry>& changes) {
  const auto take = [&](std::string name) {
    // The type held by `key.zero` picks the Parser overload; its value plays no part.
    const Parser::Result value = std::visit(Parser{records.GetDataStr(name)}, key.zero);
    changes.push_back({key.store, std::move(name), value});
    // A change without a value means a deletion, so a failed parse must be reported: on false,
    // ParseCloudText discards the whole list.
    return value.has_value();
  };
  for (int slot = 0; slot < TOTAL_SLOT_NUM; ++slot) {
    std::string name = GetSlotCode(key.name, slot);
    // For a text key an empty value is valid data, so a missing one is restored as an empty
    // string.
    if (records.GetDataStr(name).empty() && !std::holds_alternative<std::string>(key.zero)) {
      // The text is older than the key, so the game goes back to its own default.
      changes.push_back({key.store, std::move(name), std::nullopt});
      changes.push_back({key.store, key.name, std::nullopt});
      return true;
    }
    if (!take(std::move(name))) return false;
  }
  return take(key.name);
}

}  // namespace

std::string WriteCloudText(const Store& plain, const Store& second) {
  std::string text = std::string(SAVE_SYNC_SLOT) + DIV_INNER + ToText(plain.GetInt(SAVE_SYNC_SLOT));
  for (const ProgressKey& key : KeyTable()) {
    const Store& store = key.store == StoreId::Plain ? plain : second;
    const auto append = [&](const std::string& name) {
      text += DIV_OUTTER + name + DIV_INNER;
      text += std::visit(Formatter{}, ReadLike(store, name, key.zero));
    };
    for (int slot = 0; slot < TOTAL_SLOT_NUM; ++slot) append(GetSlotCode(key.name, slot));
    append(key.name);
  }
  return text;
}

std::optional<std::vector<StoredEntry>> ParseCloudText(std::string_view text) {
  Records records;
  if (!records.SetLoadedData(text)) return std::nullopt;
  const std::optional<int> synced = ParseInt(records.GetDataStr(SAVE_SYNC_SLOT));
  if (!synced) return std::nullopt;

  std::vector<StoredEntry> changes{{StoreId::Plain, std::string(SAVE_SYNC_SLOT), *synced}};
  for (const ProgressKey& key : KeyTable()) {
    // These records are not even parsed, so their values cannot make the text fail.
    if (key.use == ProgressKey::Use::WrittenOnly) continue;
    if (!ParseKey(records, key, changes)) return std::nullopt;
  }
  return changes;
}

}  // namespace drovik
