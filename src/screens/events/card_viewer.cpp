#include "screens/events/collections.h"

#include "core/ui/prefeb_list.h"
#include "events/cards/card_list.h"
#include "events/cards/card_message.h"
#include "events/cards/page_flipper.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "screens/events/comic.h"
#include "screens/events/story_card.h"
#include "screens/events/story_script.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

void BuildViewer(Object& window) {
  CardMessage& viewer = window.Add<CardMessage>();
  Object& card = AddStoryCard(window);
  viewer.bg = card.AddChild("Page");
  viewer.skipButton = AddSkipButton(card, OPERATION(viewer, OnClickSkip));
  viewer.prevButton = AddPreviousButton(card, OPERATION(viewer, OnClickPrev));
  viewer.nextButton = AddNextButton(card, OPERATION(viewer, OnClickNext));
  viewer.endButton = AddEndButton(card, OPERATION(viewer, OnClickEnd));

  Button& clicker = kit::AddHotspot(window, OPERATION(viewer, OnClickEnd), kit::kScreen);
  viewer.pageClicker = kit::Clicky(clicker);
  Object& hint = kit::AddText(clicker.object(), "Hint", {0, -272, 400, 30}, kit::Soft(20),
                              Tr("Card_TapToClose"))
                     .object();
  hint.Add<kit::Bob>(2.0f, 1.4f);
}

// `path` is a set's name, followed by "/" and a page number if the set has several pages.
Template FindPage(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::optional<int> numbered =
      slash == std::string_view::npos ? std::nullopt : ParseInt(path.substr(slash + 1));
  const std::string_view set = numbered ? path.substr(0, slash) : path;
  const std::vector<StoryPage> pages = set == CardList::DUNGEON ? ComicPages() : LoadStory(set);

  const int number = numbered.value_or(1);
  const int count = static_cast<int>(pages.size());
  if (number < 1 || number > count) return {};
  return [page = pages[number - 1], number, count](Object& object) {
    DrawStoryPage(object, page, number, count);
  };
}

void BuildFlipper(Object& window, std::string_view set) {
  PageFlipper& flipper = window.Add<PageFlipper>();
  Object& card = AddStoryCard(window);
  const std::vector<StoryPage> pages = LoadStory(set);
  const int count = static_cast<int>(pages.size());
  for (int number = 1; number <= count; ++number) {
    Object& page = kit::AddHidden(card, Key("Page", number));
    DrawStoryPage(page, pages[number - 1], number, count);
    (number < count ? AddNextButton : AddEndButton)(page, OPERATION(flipper, Next, number));
    flipper.pages.emplace_back(page);
  }
  AddSkipButton(card, OPERATION(flipper, Skip));
}

}  // namespace

void RegisterStories() {
  Resources& resources = SceneResources();
  resources.Register(PrefebList::Path(PrefebList::CardMessage), BuildViewer);
  resources.RegisterFolder(PrefebList::Path("Cards/"), FindPage);
  for (const std::string set : {"AlienGirlFriend", "Remember200", "Remember250", "Remember300"}) {
    resources.Register(PrefebList::Path(set), [set](Object& window) { BuildFlipper(window, set); });
  }
}

}  // namespace drovik
