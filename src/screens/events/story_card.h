#pragma once

#include <string>

#include "platform/engine/geometry.h"

// The card that stories and the comic are shown on, and what goes on it.
namespace drovik {

class Button;
class Object;
class Text;
struct StoryPage;

namespace kit {
struct Operation;
}

// Fills `window` with a dimmer and an empty card, and returns the card.
Object& AddStoryCard(Object& window);

// The framed place of a page's picture, to fill with DrawStoryPicture.
Object& AddPictureFrame(Object& card);
void DrawStoryPicture(Object& picture, const StoryPage& page);
// The ribbon under the picture. Returns its text, which is a child of it.
Text& AddSpeaker(Object& card, std::string name);
Text& AddStoryLine(Object& card, std::string line);
Text& AddPageNumber(Object& card);
std::string PageNumberText(int page, int pages);

Button& AddSkipButton(Object& card, kit::Operation operation);
Button& AddPreviousButton(Object& card, kit::Operation operation);
Button& AddNextButton(Object& card, kit::Operation operation);
Button& AddEndButton(Object& card, kit::Operation operation);

// A whole page but for its buttons. `number` counts from 1.
void DrawStoryPage(Object& card, const StoryPage& page, int number, int pages);

}  // namespace drovik
