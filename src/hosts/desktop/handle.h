#pragma once

#include <memory>

namespace drovik {

template <auto kRelease>
struct Releaser {
  void operator()(auto* resource) const { kRelease(resource); }
};

// Owns something that a C library made, and hands it back to the function `kRelease`.
template <typename Resource, auto kRelease>
using Handle = std::unique_ptr<Resource, Releaser<kRelease>>;

}  // namespace drovik
