/*
 * Holds rich text and a layout of it that is rebuilt only on demand. The setters just mark it
 * stale; layout() does the work when next asked, and Draw asks before it reads the glyphs.
 * Problems are therefore reported once per rebuild, not once per frame.
 */
#include "platform/widgets/text.h"

#include "platform/engine/services.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"

namespace drovik {

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  color = style.color;
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  stale_ = true;
}

void Text::SetFontSize(float size) {
  style_.size = size;
  stale_ = true;
}

void Text::SetTypeface(Typeface typeface) {
  style_.typeface = typeface;
  stale_ = true;
}

const TextLayout& Text::layout() const {
  // Opacity is applied when drawing, so a fade needs no new layout.
  const Color opaque = color.WithAlpha(1);
  // The box and the colour can change without passing through a setter here, so they are compared
  // with those of the cached layout.
  if (!stale_ && box_ == object().size && style_.color == opaque) return layout_;
  stale_ = false;
  box_ = object().size;
  style_.color = opaque;
  layout_ = LayOutText(text_, style_, box_, Host().display);
  if (!layout_.fits) {
    ReportProblem("text does not fit: \"" + PlainText(text_) + "\" in " + object().Path());
  }
  if (layout_.splits_a_number) {
    ReportProblem("number split over two lines: \"" + layout_.shown + "\" in " + object().Path());
  }
  if (layout_.missing_glyph) {
    std::string problem = "missing glyph: ";
    AppendCharacter(problem, layout_.missing_glyph);
    ReportProblem(problem + " in " + object().Path());
  }
  return layout_;
}

void Text::Draw(const Pen& pen, DrawList& list) const {
  // This call also brings layout_ up to date, which the lines below read directly.
  if (layout().glyphs.empty()) return;
  // Glyphs carry their own colours, so the command adds only opacity: 0.5 here under a pen of 0.5
  // draws at 0.25.
  const Color fade = kWhite.WithAlpha(color.a * pen.alpha);
  list.push_back({.kind = DrawCommand::Kind::Glyphs,
                  .transform = pen.transform,
                  .clip = pen.clip,
                  .color = fade,
                  .glyphs = layout_.glyphs,
                  .outline_width = style_.outline * layout_.scale,
                  .outline_color = style_.outline_color * fade});
}

}  // namespace drovik
