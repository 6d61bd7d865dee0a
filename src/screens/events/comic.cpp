#include "screens/events/comic.h"

#include "dungeon/cartoon_dungeon.h"
#include "platform/engine/services.h"
#include "screens/events/story_card.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

constexpr std::string_view kLineTerm = "Comic";

std::vector<StoryPage> LoadPictures() {
  std::vector<StoryPage> pictures = LoadStory("ComicPictures");
  if (pictures.size() < Cartoon_dungeon::kPictures) ReportProblem("the comic lacks pictures");
  pictures.resize(Cartoon_dungeon::kPictures);
  return pictures;
}

Template PictureOf(StoryPage page) {
  return [page = std::move(page)](Object& picture) { DrawStoryPicture(picture, page); };
}

}  // namespace

void BuildDungeonComic(Object& window) {
  Cartoon& comic = window.Add<Cartoon_dungeon>();
  comic._id = kLineTerm;
  comic._pageCount = Cartoon_dungeon::kPages + 1;
  comic._black = PictureOf({});
  for (StoryPage& page : LoadPictures()) comic._pictures.push_back(PictureOf(std::move(page)));

  Object& card = AddStoryCard(window);
  comic.img_picture = AddPictureFrame(card);
  comic.obj_blackText =
      kit::AddText(card, "BlackText", {0, 116, 300, 90}, kit::Light(60), Tr("Comic_Black"))
          .object();
  Text& speaker = AddSpeaker(card, {});
  comic.txt_characterName = speaker;
  comic.txt_dialogue = AddStoryLine(card, {});
  Text& number = AddPageNumber(card);
  comic.pageShown.Add(card, [&speaker, &number](int page) {
    speaker.object().parent()->SetShown(!speaker.text().empty());
    number.SetText(PageNumberText(page + 1, Cartoon_dungeon::kPages));
  });

  Object& paging = card.AddChild("Paging");
  comic.obj_btns = paging;
  AddSkipButton(paging, OPERATION(comic, CartoonClose));
  comic.obj_btnPrev = AddPreviousButton(paging, OPERATION(comic, Previous)).object();
  AddNextButton(paging, OPERATION(comic, Next));
  comic.obj_btnCancel = AddEndButton(card, OPERATION(comic, CartoonClose)).object();
}

std::vector<StoryPage> ComicPages() {
  const std::vector<StoryPage> pictures = LoadPictures();
  std::vector<StoryPage> pages;
  for (const Cartoon_dungeon::Row& row : Cartoon_dungeon::Table()) {
    StoryPage& page = pages.emplace_back(
        row.picture == Cartoon::kBlackPicture ? StoryPage() : pictures[row.picture - 1]);
    page.speaker = row.speaker;
    page.term = Key(kLineTerm, static_cast<int>(pages.size()));
  }
  return pages;
}

}  // namespace drovik
