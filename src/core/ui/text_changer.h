#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {

// Switches the font of every text on and under its object.
class TextChanger final : public Component {
 public:
  std::vector<Typeface> fonts{Typeface::Regular, Typeface::Bold};

  void AllChangeFont(int font_type) {
    if (font_type < 0 || font_type >= std::ssize(fonts)) return;
    const std::vector<Text*> texts = object().GetAll<Text>();
    for (Text* text : texts) text->SetTypeface(fonts[font_type]);
    Log(std::to_string(texts.size()));
  }
};

}  // namespace drovik
