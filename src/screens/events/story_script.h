#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"

// The story files, whose format is described in docs/art.md.
namespace drovik {

// A figure or a prop in a page's picture.
struct StoryThing {
  std::string sprite;
  std::string expression;  // empty for a prop
  Vec2 foot;
  float scale = 1;
  float rotation = 0;
  bool flip = false;
};

struct StoryPage {
  std::string backdrop;  // none makes a black page
  std::string speaker;   // a term, or none for the narrator
  std::string term;
  std::vector<StoryThing> things;
};

// Whatever it cannot read is reported as a problem and left out.
std::vector<StoryPage> ParseStory(std::string_view script);
// The pages of assets/stories/<set>.story; none when there is no such file.
std::vector<StoryPage> LoadStory(std::string_view set);

}  // namespace drovik
