/*
 * Fills the album with headed sections of pockets, where a lock shows until the hidden card above
 * it is revealed. BuildAlbum registers the Card, creates the scrolling list and lets three helpers
 * append their sections, so the order of those calls is the order on screen. Section creates the
 * pockets and returns the cards, which the helpers store in the Card's arrays; tapping a revealed
 * card calls the Card method bound to it.
 */
#include "core/game_manager.h"
#include "events/cards/card.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "platform/text/number_format.h"
#include "platform/widgets/grid.h"
#include "screens/events/collections.h"
#include "screens/events/comic.h"
#include "screens/kit/figure.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

constexpr int kColumns = 5;
constexpr Rect kPocket{0, 0, 104, 124};
// Leaves an even border of 7 inside the pocket: (104 - 90) / 2 across and (124 - 110) / 2 down.
constexpr Rect kPhoto{0, 0, 90, 110};

constexpr Color kPeach = Color::Hex(0xffd9a0);
constexpr Color kLilac = Color::Hex(0xcdbfe8);
constexpr Color kMint = Color::Hex(0xc4e8b0);

// Read by the index of remembercard with no bounds check, so it needs at least as many names as
// that array has slots, in the same order.
constexpr std::array kRememberFigures{"drovik_child", "drovik_teen", "drovik_clerk", "drovik_boss",
                                      "drovik_standing"};

// A run of cards under one heading, on one colour.
class Section final {
 public:
  // Constructing a section already appends its heading and grid to the list, so the place where
  // one is declared fixes its place in the album.
  Section(Object& list, const std::string& term, Color ground)
      : pockets_(AddHeading(list, term)), ground_(ground) {}

  Object& AddThing(kit::Operation show, Sprite sprite) {
    Object& card = AddCard(std::move(show));
    kit::AddSprite(card, "Thing", kPhoto.Inset(4), std::move(sprite));
    return card;
  }

  Object& AddPerson(kit::Operation show, std::string_view figure, std::string_view expression) {
    Object& card = AddCard(std::move(show));
    Object& view = card.AddChild("View", kPhoto.Inset(2));
    // The figure stands 84 below the middle of the view and may be larger than the photo; without
    // clipping it would spill over the frame.
    view.clips = true;
    kit::AddFigure(view, "Person", {0, -84}, 0.5f, Sprite("figures/").append(figure), expression);
    return card;
  }

 private:
  static Object& AddHeading(Object& list, const std::string& term) {
    Object& heading =
        kit::AddSlab(list, "Heading", {0, 0, kit::kRowWidth, 38}, kit::Flat(kit::kPlum, 14))
            .object();
    kit::AddText(heading, "Title", heading.box().Inset(3), kit::Light(23), Tr(term));
    Object& pockets = list.AddChild(term);
    // Five pockets of 104 with four gaps of 8 make a row 552 wide.
    pockets.Add<Grid>(kColumns, 8.0f);
    return pockets;
  }

  // An empty pocket, and the hidden card that will cover it.
  Object& AddCard(kit::Operation show) {
    Object& pocket = kit::AddSlab(pockets_, "Pocket", kPocket, kit::Flat(kit::kPaper, 14)).object();
    kit::AddSprite(pocket, "Empty", {0, 0, 46, 46}, "icons/lock").color = kWhite.WithAlpha(0.3f);
    // The tappable hotspot is itself the card. While it is hidden the lock shows through and the
    // pocket does not answer to taps; revealing it brings back both picture and tap.
    Object& card = kit::Clicky(kit::AddHotspot(pocket, std::move(show), kPocket)).object();
    card.Hide();
    card.Add<Image>(kit::Framed(kWhite, 14));
    kit::AddSlab(card, "Photo", kPhoto, kit::Framed(ground_, 6, 2));
    return card;
  }

  // Refers to an object inside the list, so a section is a short-lived helper for building and
  // must not outlive that list.
  Object& pockets_;
  Color ground_;
};

void AddCaption(Object& card, std::string caption) {
  kit::AddText(card, "Caption", {0, -42, 92, 28}, kit::Outlined(21), std::move(caption));
}

void AddWorkers(Card& album, Object& list) {
  // All three sections are declared before the loop so that their headings come out in this order,
  // although each pass adds one card to each of them.
  Section hired(list, "Album_Workers", kit::kSky);
  Section worries(list, "Album_Worries", kLilac);
  Section dreams(list, "Album_Dreams", kit::kGold);
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    const std::string worker = Key("worker", i + 1);
    album.albaSmallCards[i] = hired.AddPerson(OPERATION(album, ShowAlbaCard, i), worker, "smile");
    album.alba20SmallCards[i] =
        worries.AddPerson(OPERATION(album, ShowAlbaGominCard, i), worker, "worried");
    album.alba20HappySmallCards[i] =
        dreams.AddPerson(OPERATION(album, ShowAlbaHappyCard, i), Key("premium", i + 1), "laugh");
  }
}

void AddMemories(Card& album, Object& list) {
  Section memories(list, "Album_Memories", kPeach);
  for (int i = 0; i < std::ssize(album.remembercard); ++i) {
    album.remembercard[i] =
        memories.AddPerson(OPERATION(album, OnClickRemember, i), kRememberFigures[i], "smile");
    AddCaption(*album.remembercard[i],
               WithParameters(Tr("Album_Level"), {{"Level", ToText(Card::kRememberLevels[i])}}));
  }
  // Stores the function, not its result: the comic is built when the album calls it.
  album.cartoonDungeon = BuildDungeonComic;
  album.dungeonSmallCard =
      memories.AddPerson(OPERATION(album, RichTowerSmallCard), "tycoon", "smug");
  AddCaption(*album.dungeonSmallCard, Tr("Album_Comic"));
}

void AddBelongings(Card& album, Object& list) {
  Section buildings(list, "Album_Buildings", kit::kSky);
  // From here to the cities, the number passed to the album counts from 1 while the array slot
  // counts from 0: house 1 is stored in slot 0 but opens with LandSmallCard(1).
  for (int n = 1; n <= Config::LAND_CNT; ++n) {
    album.landsmallcard[n - 1] =
        buildings.AddThing(OPERATION(album, LandSmallCard, n), Key("buildings/house", n) + "_0");
  }
  Section pictures(list, "Album_Pictures", kPeach);
  for (int n = 1; n <= Config::PICTURE_CNT; ++n) {
    album.picturesmallCard[n - 1] =
        pictures.AddThing(OPERATION(album, PictureCard, n), Key("pictures/picture", n));
  }
  Section companies(list, "Album_Companies", kMint);
  for (int n = 1; n <= Config::MNA_CNT; ++n) {
    album.mnaSmallCard[n - 1] =
        companies.AddThing(OPERATION(album, PopMnaCard, n), Key("companies/company", n));
  }
  Section cities(list, "Album_Cities", kit::kSky);
  for (int n = 1; n <= Config::CITY_CNT; ++n) {
    album.citySmallCard[n - 1] =
        cities.AddThing(OPERATION(album, CitySmallCard, n), Key("cities/city", n));
  }
  Section planets(list, "Album_Planets", kit::kPlum);
  // Unlike the sections above, planets pass the zero-based index to their method; only the
  // sprite's number counts from 1.
  for (int i = 0; i < Config::PLANET_CNT; ++i) {
    album.planetsmallcard[i] =
        planets.AddThing(OPERATION(album, PlanetSmallCard, i), Key("planets/planet", i + 1));
  }
}

}  // namespace

void BuildAlbum(Object& panel) {
  Card& album = panel.Add<Card>();
  Game().card = album;
  Object& list = kit::AddList(panel, "Album", panel.box()).content();
  AddMemories(album, list);
  AddWorkers(album, list);
  AddBelongings(album, list);
}

}  // namespace drovik
