#pragma once

// A fuzzer's checks are assertions, in any kind of build.
#undef NDEBUG
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace drovik {

// Each fuzzer is a program that includes this header once and defines this function.
void Fuzz(std::string_view input);

}  // namespace drovik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  drovik::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
