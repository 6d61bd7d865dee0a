/*
 * Flattens a draw list into one array of floats, a record to each command that can be seen,
 * starting from the topmost one that covers the canvas. A record holds its length, a key hashed
 * from its contents, then its fields; a run of glyphs has a second key inside. The writer checks
 * no bounds, so room for the largest outcome is made first and trimmed afterwards, and the size
 * constants must keep up with what is written.
 */
#include "hosts/web/frame_encoding.h"

#include <algorithm>
#include <bit>
#include <span>

namespace drovik {
namespace {

using Kind = DrawCommand::Kind;

constexpr std::size_t kKeyLength = 2;
// More than any record holds, apart from its glyphs.
constexpr std::size_t kMostPerCommand = 32;
// Code, two for the pen, size, two for the colour, and typeface.
constexpr std::size_t kPerGlyph = 7;

// Writes numbers into room that has already been made for them.
class Writer final {
 public:
  explicit Writer(float* start) : next_(start) {}

  float* next() const { return next_; }
  float* Skip(std::size_t count) { return (next_ += count) - count; }

  void Put(auto... numbers) { ((*next_++ = static_cast<float>(numbers)), ...); }
  void PutRect(const Rect& rect) { Put(rect.left(), rect.bottom(), rect.right(), rect.top()); }
  void PutColor(Color color) {
    const auto byte = [](float share) {
      // Negative and NaN shares fail the comparison and give 0; a share of 0.5 gives 128.
      return share > 0 ? int(std::min(share, 1.f) * 255 + 0.5f) : 0;
    };
    Put(byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b), std::min(color.a, 1.f));
  }

  // Fills in a key that was skipped, from all that has been written after it.
  void Seal(float* key) const {
    std::uint64_t hash = 0;
    for (const float number : std::span<const float>(key + kKeyLength, next_)) {
      hash = (std::rotl(hash, 23) ^ std::bit_cast<std::uint32_t>(number)) * 0x9e3779b97f4a7c15;
    }
    // Each part keeps 24 bits, because a float holds whole numbers exactly only up to 2 to the
    // 24th.
    key[0] = static_cast<float>(hash >> 40);
    key[1] = static_cast<float>(hash >> 16 & 0xffffff);
  }

 private:
  float* next_;
};

bool CanBeSeen(const DrawCommand& command) {
  const Affine& map = command.transform;
  // Put as "not above 0" so that a NaN opacity is turned away too.
  if (command.clip.empty() || !(command.color.a > 0)) return false;
  // A zero, infinite or NaN determinant means the shape is flattened or has no usable place.
  if (!std::isnormal(map.a * map.d - map.b * map.c)) return false;
  if (command.kind == Kind::Glyphs) return !command.glyphs.empty();
  return !command.rect.empty() && map.Bounds(command.rect).Overlaps(command.clip);
}

bool HidesCanvas(const DrawCommand& command) {
  // Rounded corners, a turn or a slant could leave part of the canvas bare, so none of them is
  // accepted.
  const Affine& map = command.transform;
  return command.kind == Kind::RoundRect && command.color.a >= 1 && command.radius <= 0 &&
         map.b == 0 && map.c == 0 && map.Bounds(command.rect).Intersection(command.clip) == kCanvas;
}

// What goes on behind a screen such as the battery saver must not wake the painter.
std::span<const DrawCommand> Uncovered(const DrawList& list) {
  const auto cover = std::find_if(list.rbegin(), list.rend(), HidesCanvas);
  // base() lies one past the cover found, so 1 is taken off to keep the cover itself: with it at
  // index 2, the span starts at 2, not 3.
  return {cover == list.rend() ? list.begin() : cover.base() - 1, list.end()};
}

// The run's opacity is left out of its key, so a fading text is rasterised once.
void PutGlyphs(const DrawCommand& command, Writer& out) {
  float* const key = out.Skip(kKeyLength);
  const Color outline = command.outline_color;
  out.Put(command.outline_width);
  // Kept relative to the run's opacity, so the two can fade together under one key: 0.4 in a run
  // of 0.8 is stored as 128/255. CanBeSeen has ruled out dividing by 0.
  out.PutColor(outline.WithAlpha(std::round(outline.a / command.color.a * 255) / 255));
  for (const PlacedGlyph& glyph : command.glyphs) {
    out.Put(glyph.code, glyph.pen.x, glyph.pen.y, glyph.size);
    out.PutColor(glyph.color * command.color.WithAlpha(1));
    out.Put(glyph.typeface);
  }
  out.Seal(key);
}

void PutCommand(const DrawCommand& command, Writer& out) {
  // Filled in last, and counts itself and the key: a RoundRect comes to 21.
  float* const length = out.Skip(1);
  float* const key = out.Skip(kKeyLength);
  const Affine& map = command.transform;
  out.Put(command.kind, map.a, map.b, map.c, map.d, map.tx, map.ty);
  out.PutRect(command.clip);
  out.PutColor(command.color);
  switch (command.kind) {
    case Kind::RoundRect:
      out.PutRect(command.rect);
      out.Put(command.radius);
      break;
    case Kind::Sprite:
      out.PutRect(command.rect);
      out.Put(command.sprite);
      out.PutRect(command.source);
      break;
    case Kind::Glyphs:
      PutGlyphs(command, out);
      break;
  }
  // Must follow the last field, as the hash covers everything written since the key.
  out.Seal(key);
  *length = static_cast<float>(out.next() - length);
}

}  // namespace

void EncodeFrame(const DrawList& list, std::vector<float>& frame) {
  const std::span<const DrawCommand> commands = Uncovered(list);
  std::size_t room = 0;
  for (const DrawCommand& command : commands) {
    room += kMostPerCommand + kPerGlyph * command.glyphs.size();
  }
  // Sized before the writer takes its pointer, since growing later could move the buffer.
  frame.resize(room);
  Writer out(frame.data());
  for (const DrawCommand& command : commands) {
    if (CanBeSeen(command)) PutCommand(command, out);
  }
  frame.resize(out.next() - frame.data());
}

}  // namespace drovik
