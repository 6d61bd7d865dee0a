#pragma once

#include <map>
#include <string>
#include <string_view>

namespace drovik {

// What the host read from its settings file, flattened to dotted keys and text values:
// "links.store", "more_games.0.id", "debug" ("true" or "false").
class Settings final {
 public:
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

  bool Has(std::string_view key) const { return values_.contains(key); }
  std::string Text(std::string_view key, std::string_view fallback = {}) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
  }
  bool Flag(std::string_view key, bool fallback = false) const {
    return Has(key) ? Text(key) == "true" : fallback;
  }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace drovik
