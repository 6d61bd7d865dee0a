/*
 * A plain colour value whose operations are constexpr, so colours can be built and blended at
 * compile time.
 */
#pragma once

#include <cstdint>

namespace drovik {

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb) {
    // The shift brings one byte to the bottom and the mask drops what is above it, so the top
    // eight bits of `rgb` are ignored. 0xFFEB04 gives 255, 235 and 4, the channels of kYellow.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Moves the colour towards `other` and keeps the opacity.
  constexpr Color Mix(Color other, float t) const {
    // `t` is not clamped, so values outside 0 to 1 run past either colour.
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a};
  }

  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace drovik
