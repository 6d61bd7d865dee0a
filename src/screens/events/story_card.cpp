#include "screens/events/story_card.h"

#include <cmath>

#include "core/sound_manager.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "screens/events/story_script.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

constexpr Rect kCard{0, 12, 500, 660};
constexpr Rect kPicture{0, 106, 456, 400};
constexpr float kButtonRow = -282;
constexpr Rect kForwardButton{166, kButtonRow, 124, 58};
// Of a prop, at scale 1: the part of its sprite below its foot.
constexpr float kShadowDepth = 6;

// Gives a picture the size that it was drawn at.
Object& AddNatural(Object& parent, std::string name, const Sprite& sprite) {
  const Image& image = kit::AddSprite(parent, std::move(name), {}, sprite);
  if (image.sprite_info()) image.object().size = image.sprite_info()->size;
  return image.object();
}

void AddBackdrop(Object& picture, const Sprite& sprite) {
  if (sprite.empty()) {
    kit::AddSlab(picture, "Black", {0, 0, kPicture.width, kPicture.height}, kit::Flat(kit::kInk));
    return;
  }
  Object& backdrop = AddNatural(picture, "Backdrop", sprite);
  if (backdrop.size.x > 0) backdrop.size = backdrop.size * (kPicture.width / backdrop.size.x);
  backdrop.position.y = (backdrop.size.y - kPicture.height) / 2;
}

// Both return an object that stands at the thing's foot.
Object& AddProp(Object& picture, const StoryThing& thing) {
  Object& foot = picture.AddChild("Prop");
  Object& sprite = AddNatural(foot, "Sprite", thing.sprite);
  sprite.position.y = sprite.size.y / 2 - kShadowDepth;
  return foot;
}

Object& AddActor(Object& picture, const StoryThing& thing) {
  const kit::Figure figure =
      kit::AddFigure(picture, "Figure", {}, 1, thing.sprite, thing.expression);
  // Each breathes at a pace of its own. None blinks, since that would wipe the expression.
  const float seconds = 1.8f + std::fmod(std::abs(thing.foot.x), 7.0f) / 10;
  kit::AddLoop(figure.object, seconds,
               [figure](float progress) { kit::Breathe(figure, progress); });
  return figure.object;
}

Button& Rustling(Button& button) {
  button.clicked.Add(button, [] { PlayEffect("PageTurn"); });
  return button;
}

}  // namespace

Object& AddStoryCard(Object& window) {
  kit::AddDimmer(window);
  Object& card = kit::AddPanel(window, "Card", kCard);
  card.Add<kit::SpringUp>();
  return card;
}

Object& AddPictureFrame(Object& card) {
  Object& picture = card.AddChild("Picture", kPicture);
  picture.clips = true;
  kit::AddSprite(card, "Frame", kPicture.Inset(-4), "story/frame");
  return picture;
}

void DrawStoryPicture(Object& picture, const StoryPage& page) {
  AddBackdrop(picture, page.backdrop);
  for (const StoryThing& thing : page.things) {
    Object& object = thing.expression.empty() ? AddProp(picture, thing) : AddActor(picture, thing);
    object.position = thing.foot;
    object.scale = {thing.flip ? -thing.scale : thing.scale, thing.scale};
    object.rotation = thing.rotation;
  }
}

Text& AddSpeaker(Object& card, std::string name) {
  Object& ribbon =
      kit::AddSlab(card, "Speaker", {-118, kPicture.bottom(), 184, 46}, kit::Raised(kit::kTeal))
          .object();
  return kit::AddText(ribbon, "Name", {0, 2, 164, 32}, kit::Outlined(22), std::move(name));
}

Text& AddStoryLine(Object& card, std::string line) {
  return kit::AddText(card, "Line", {4, -184, 428, 128}, kit::Dark(24, Align::Left),
                      std::move(line));
}

Text& AddPageNumber(Object& card) {
  return kit::AddText(card, "PageNumber", {0, kButtonRow, 80, 30}, kit::Dark(20));
}

std::string PageNumberText(int page, int pages) {
  return ToText(page) + " / " + ToText(pages);
}

Button& AddSkipButton(Object& card, kit::Operation operation) {
  return kit::Clicky(kit::AddTextButton(card, std::move(operation), {-166, kButtonRow, 124, 58},
                                        kit::kStone, Tr("Card_Skip")));
}

Button& AddPreviousButton(Object& card, kit::Operation operation) {
  return Rustling(kit::AddIconButton(card, std::move(operation), {71, kButtonRow, 56, 58},
                                     "icons/arrow_left", kit::kTeal));
}

Button& AddNextButton(Object& card, kit::Operation operation) {
  return Rustling(
      kit::AddTextButton(card, std::move(operation), kForwardButton, kit::kGreen, Tr("Card_Next")));
}

Button& AddEndButton(Object& card, kit::Operation operation) {
  return kit::Clicky(
      kit::AddTextButton(card, std::move(operation), kForwardButton, kit::kAmber, Tr("Card_End")));
}

void DrawStoryPage(Object& card, const StoryPage& page, int number, int pages) {
  DrawStoryPicture(AddPictureFrame(card), page);
  if (!page.speaker.empty()) AddSpeaker(card, Tr(page.speaker));
  AddStoryLine(card, Tr(page.term));
  if (pages > 1) AddPageNumber(card).SetText(PageNumberText(number, pages));
}

}  // namespace drovik
