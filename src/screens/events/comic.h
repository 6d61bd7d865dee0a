#pragma once

#include <vector>

#include "screens/events/story_script.h"

namespace drovik {

class Object;

// The template of the dungeon's intro comic. `window` lies in the middle of the screen.
void BuildDungeonComic(Object& window);

// The same comic, as a story set.
std::vector<StoryPage> ComicPages();

}  // namespace drovik
