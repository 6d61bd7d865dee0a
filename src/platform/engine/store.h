#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ports/storage.h"

namespace drovik {

// A numbered key or term: Key("count", 3) is "count3".
std::string Key(std::string_view prefix, int number);

// One preference store, in memory. Writing is cheap; nothing reaches the disk before a Flush. A key
// that is absent, or holds another type, reads as the fallback.
class Store final {
 public:
  explicit Store(StoreId id) : id_(id) {}

  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  // A stored NaN reads as the fallback too.
  float GetFloat(std::string_view key, float fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const {
    return Get(key, std::move(fallback));
  }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetDouble(std::string_view key, double value) { Set(key, value); }
  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  const StoredValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  void Set(std::string_view key, StoredValue value);
  void Delete(std::string_view key);

  // Asks for a commit, which takes the changes of both stores between two frames.
  void Flush() { flush_requested_ = true; }

 private:
  friend class Preferences;

  struct Slot {
    std::optional<StoredValue> value;  // empty once deleted
    bool changed = false;
  };
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Slots = std::unordered_map<std::string, Slot, Hash, std::equal_to<>>;

  template <typename T>
  T Get(std::string_view key, T fallback) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }
  void Change(Slots::value_type& entry, std::optional<StoredValue> value);

  StoreId id_;
  Slots slots_;
  std::vector<Slots::value_type*> changed_;
  bool flush_requested_ = false;
};

}  // namespace drovik
