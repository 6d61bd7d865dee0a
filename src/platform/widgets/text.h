#pragma once

#include <string>

#include "platform/engine/graphic.h"
#include "platform/widgets/text_layout.h"

namespace drovik {

// Rich text, wrapped and shrunk into its object's box. `color` is the colour of what no tag
// colours.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {});

  const std::string& text() const { return text_; }
  // Setting the text that it already has costs only the comparison.
  void SetText(std::string text);
  void SetFontSize(float size);
  void SetTypeface(Typeface typeface);

  // Reports a text that does not fit, and a glyph that no font has.
  const TextLayout& layout() const;
  void Draw(const Pen& pen, DrawList& list) const override;

 private:
  std::string text_;
  // Its colour and the box below are those of the cached layout.
  mutable TextStyle style_;
  mutable Vec2 box_;
  mutable TextLayout layout_;
  mutable bool stale_ = true;
};

}  // namespace drovik
