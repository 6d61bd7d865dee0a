#include "platform/engine/store.h"

#include <cmath>
#include <utility>

namespace drovik {

std::string Key(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const float value = Get(key, fallback);
  return std::isnan(value) ? fallback : value;
}

double Store::GetDouble(std::string_view key, double fallback) const {
  const double value = Get(key, fallback);
  return std::isnan(value) ? fallback : value;
}

const StoredValue* Store::Find(std::string_view key) const {
  const auto found = slots_.find(key);
  return found != slots_.end() && found->second.value ? &*found->second.value : nullptr;
}

void Store::Set(std::string_view key, StoredValue value) {
  auto found = slots_.find(key);
  if (found == slots_.end()) found = slots_.emplace(key, Slot{}).first;
  Change(*found, std::move(value));
}

void Store::Delete(std::string_view key) {
  if (const auto found = slots_.find(key); found != slots_.end()) Change(*found, std::nullopt);
}

void Store::Change(Slots::value_type& entry, std::optional<StoredValue> value) {
  Slot& slot = entry.second;
  if (slot.value == value) return;
  slot.value = std::move(value);
  if (!std::exchange(slot.changed, true)) changed_.push_back(&entry);
}

}  // namespace drovik
