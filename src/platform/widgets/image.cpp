/*
 * Turns a sprite or a slab into draw commands for its object's box. Draw fills in what they share,
 * then a slab goes to DrawSlab and a nine-slice to DrawNineSlice, while other sprites become a
 * single command. Later commands of a slab cover earlier ones, so their order matters. The
 * sprite's details are looked up on first use and kept until its name changes.
 */
#include "platform/widgets/image.h"

#include <algorithm>
#include <array>

#include "platform/engine/services.h"

namespace drovik {

void Image::SetSprite(const Sprite& sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  looked_up_ = false;
}

const std::optional<SpriteInfo>& Image::sprite_info() const {
  // The flag is set before the lookup, so a missing sprite is reported once per name rather than
  // on every draw.
  if (std::exchange(looked_up_, true)) return info_;
  info_ = sprite_.empty() ? std::nullopt : Host().display.FindSprite(sprite_);
  if (!info_ && !sprite_.empty()) ReportProblem("missing sprite: " + sprite_);
  return info_;
}

Rect Image::FilledPart(const Rect& whole) const {
  if (fill >= 1) return whole;
  return fill_from == FillFrom::Left
             ? Rect::FromEdges(whole.left(), whole.bottom(), whole.left() + whole.width * fill,
                               whole.top())
             : Rect::FromEdges(whole.left(), whole.bottom(), whole.right(),
                               whole.bottom() + whole.height * fill);
}

void Image::Draw(const Pen& pen, DrawList& list) const {
  // Written this way round so that a NaN stops here too.
  if (!(fill > 0)) return;
  DrawCommand command{.transform = pen.transform,
                      .clip = pen.clip,
                      .color = color.WithAlpha(color.a * pen.alpha),
                      .rect = object().box()};
  if (slab) return DrawSlab(*slab, command, list);

  const std::optional<SpriteInfo>& info = sprite_info();
  if (!info) return;
  command.kind = DrawCommand::Kind::Sprite;
  command.sprite = info->id;
  if (fit == Fit::NineSlice) return DrawNineSlice(info->size, command, list);
  if (fit == Fit::KeepShape) {
    const Vec2 box = object().size;
    // The smaller ratio makes the whole sprite fit: 100 by 50 in a box of 200 by 200 is scaled by
    // 2, to 200 by 100.
    const Vec2 size = info->size * std::min(box.x / info->size.x, box.y / info->size.y);
    command.rect = {0, 0, size.x, size.y};
  }
  command.rect = FilledPart(command.rect);
  // Cutting the source by the same share reveals part of the picture instead of squeezing all of
  // it.
  command.source = FilledPart(command.source);
  list.push_back(command);
}

void Image::DrawSlab(const Slab& shape, DrawCommand command, DrawList& list) const {
  const Color face = shape.fill * command.color;
  // The outline and gloss take on the opacity but not the tint.
  const Color fade = kWhite.WithAlpha(command.color.a);
  const auto add = [&](const Rect& rect, float radius, Color paint) {
    if (rect.empty()) return;
    command.rect = rect;
    // A radius above half the shorter side is cut to it, and one that the outline has made
    // negative becomes 0.
    command.radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    command.color = paint;
    list.push_back(command);
  };

  Rect rect = FilledPart(command.rect);
  // This is a full shape, not a ring; the inset face drawn over it leaves the edge showing.
  if (shape.outline > 0) add(rect, shape.radius, shape.outline_color * fade);
  rect = rect.Inset(shape.outline);
  const float radius = shape.radius - shape.outline;
  if (shape.lip > 0) {
    // The darker shape fills the whole face first, and the real face then starts `lip` higher,
    // which leaves the band below it.
    add(rect, radius, face.Mix(shape.outline_color, 0.22f));
    rect = Rect::FromEdges(rect.left(), rect.bottom() + shape.lip, rect.right(), rect.top());
  }
  add(rect, radius, face);
  if (shape.gloss) {
    // A quarter of the face's height, up to 6: a face 16 high gets 4, and one 40 high gets 6.
    const float height = std::min(6.0f, rect.height / 4);
    const float margin = std::min(radius, rect.height / 2) * 0.6f;
    add({rect.x, rect.top() - height, rect.width - 2 * margin, height}, height,
        fade.WithAlpha(fade.a * 0.4f));
  }
}

void Image::DrawNineSlice(Vec2 natural, DrawCommand command, DrawList& list) const {
  const Rect box = command.rect;
  // Capped at half the box so that opposite edges meet rather than cross. A border of 20 in a box
  // 30 wide gives 15 and leaves the middle column no width.
  const float edge = std::min({border, box.width / 2, box.height / 2});
  const std::array xs{box.left(), box.left() + edge, box.right() - edge, box.right()};
  const std::array ys{box.bottom(), box.bottom() + edge, box.top() - edge, box.top()};
  // Source cuts are fractions of the sprite and use the full border, so capped corners shrink
  // rather than lose their outer or inner part. A border of 16 on a width of 64 cuts at 0.25 and
  // 0.75.
  const std::array us{0.0f, border / natural.x, 1 - border / natural.x, 1.0f};
  const std::array vs{0.0f, border / natural.y, 1 - border / natural.y, 1.0f};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      command.rect = Rect::FromEdges(xs[column], ys[row], xs[column + 1], ys[row + 1]);
      command.source = Rect::FromEdges(us[column], vs[row], us[column + 1], vs[row + 1]);
      if (!command.rect.empty()) list.push_back(command);
    }
  }
}

}  // namespace drovik
