#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/ref.h"

namespace drovik::kit {

// What a control does, and the name that the control takes from it.
struct Operation {
  std::string name;
  std::function<void()> run;
};

// An enumeration is named by a NameOf function of its own, if it has one, and else by its number.
template <typename Argument>
std::string ArgumentName(const Argument& argument) {
  if constexpr (requires { NameOf(argument); }) {
    return std::string(NameOf(argument));
  } else if constexpr (std::is_convertible_v<Argument, std::string_view>) {
    return std::string(argument);
  } else {
    return std::to_string(static_cast<int>(argument));
  }
}

template <typename Target, typename Call, typename... Arguments>
Operation MakeOperation(std::string name, Target& target, Call call, Arguments... arguments) {
  ((name.append(":").append(ArgumentName(arguments))), ...);
  return {std::move(name), [handle = Ref<Target>(target), call, arguments...] {
            if (handle) call(*handle, arguments...);
          }};
}

}  // namespace drovik::kit

// OPERATION(items, PurchaseAlba, 3) calls items.PurchaseAlba(3) and is named "PurchaseAlba:3". It
// is a macro so that the name cannot drift from the call.
#define OPERATION(target, method, ...)                                               \
  ::drovik::kit::MakeOperation(#method, target, [](auto& receiver, auto... values) { \
    receiver.method(values...);                                                      \
  } __VA_OPT__(, ) __VA_ARGS__)
