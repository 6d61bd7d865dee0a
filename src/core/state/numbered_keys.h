#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/engine/store.h"

// An array is stored under numbered keys: "count1", "count2" and so on.
namespace drovik {

// `first` is the number of the first key. An absent key reads as zero.
template <typename T, std::size_t N>
void ReadNumbered(const Store& store, std::string_view prefix, int first,
                  std::array<T, N>& values) {
  for (T& value : values) {
    const std::string key = Key(prefix, first++);
    if constexpr (std::is_same_v<T, int>) {
      value = store.GetInt(key);
    } else if constexpr (std::is_same_v<T, float>) {
      value = store.GetFloat(key);
    } else if constexpr (std::is_same_v<T, double>) {
      value = store.GetDouble(key);
    } else {
      value = store.GetBool(key);
    }
  }
}

template <typename T, std::size_t N>
void WriteNumbered(Store& store, std::string_view prefix, int first,
                   const std::array<T, N>& values) {
  for (const T value : values) store.Set(Key(prefix, first++), value);
}

}  // namespace drovik
