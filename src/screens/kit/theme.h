#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/text_layout.h"

// The colours, type and slabs that every screen is made of.
namespace drovik::kit {

inline constexpr Color kInk = Color::Hex(0x33263f);
inline constexpr Color kPlum = Color::Hex(0x5b4679);
inline constexpr Color kCream = Color::Hex(0xfff6e3);
inline constexpr Color kPaper = Color::Hex(0xf3e2c0);
inline constexpr Color kGold = Color::Hex(0xffc53d);
inline constexpr Color kAmber = Color::Hex(0xf08c2b);
inline constexpr Color kTeal = Color::Hex(0x2fa79b);
inline constexpr Color kCoral = Color::Hex(0xef5d60);
inline constexpr Color kGreen = Color::Hex(0x6cc04a);
inline constexpr Color kBlue = Color::Hex(0x4a9df0);
inline constexpr Color kSky = Color::Hex(0x8fd3f4);
inline constexpr Color kStone = Color::Hex(0xb6aebf);  // disabled and secondary buttons
inline constexpr Color kSlate = Color::Hex(0x6e6480);  // locked rows
inline constexpr Color kNight = Color::Hex(0x150f1c);  // a ground on which red and grey type read

// Dark type, for cream and paper.
constexpr TextStyle Dark(float size, Align align = Align::Center) {
  return {.size = size, .color = kInk, .align = align};
}
// Quieter dark type, for details.
constexpr TextStyle Soft(float size, Align align = Align::Center) {
  return {.size = size, .color = kPlum, .align = align};
}
// Light type, for ink, plum and slate.
constexpr TextStyle Light(float size, Align align = Align::Center) {
  return {.size = size, .color = kCream, .align = align};
}
// White type with an ink outline, which reads on anything.
constexpr TextStyle Outlined(float size, Align align = Align::Center) {
  return {.size = size, .align = align, .outline = 1.2f + size / 14, .outline_color = kInk};
}

// A flat slab with the ink outline.
constexpr Slab Framed(Color fill, float radius = 16, float outline = 3) {
  return {.fill = fill, .radius = radius, .outline = outline, .outline_color = kInk};
}
// A slab that stands out, like a button.
constexpr Slab Raised(Color fill, float radius = 16) {
  return {
      .fill = fill, .radius = radius, .outline = 3, .outline_color = kInk, .lip = 6, .gloss = true};
}
// A slab with no outline.
constexpr Slab Flat(Color fill, float radius = 0) {
  return {.fill = fill, .radius = radius};
}

// The whole screen, from its middle.
inline constexpr Rect kScreen{0, 0, kCanvas.width, kCanvas.height};

}  // namespace drovik::kit
