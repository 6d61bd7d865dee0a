#include <vector>

#include "events/presents/event_card.h"
#include "events/presents/popup_xmas_present.h"
#include "platform/engine/services.h"
#include "screens/core/state_screens.h"
#include "screens/events/events.h"
#include "screens/events/showcase.h"
#include "screens/kit/dialog.h"
#include "screens/kit/figure.h"
#include "screens/kit/motion.h"
#include "screens/services/service_parts.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {
namespace {

using namespace kit;

constexpr float kButtonsY = -278;

// A person if it has an expression, and otherwise a thing.
struct Actor {
  const char* sprite;
  Vec2 foot;
  float height;
  const char* expression = nullptr;
};

struct Postcard {
  const char* backdrop;
  std::vector<Actor> cast;
};

void AddPicture(Object& panel, const Postcard& card) {
  Object& frame = AddSlab(panel, "Picture", {0, 92, 464, 408}, Flat(kInk, 6)).object();
  AddSprite(frame, "Backdrop", frame.box().Inset(4), Sprite("story/backdrops/") + card.backdrop);
  for (const Actor& actor : card.cast) {
    const Rect place{actor.foot.x, actor.foot.y + actor.height / 2, 2 * actor.height, actor.height};
    if (actor.expression) {
      AddIdle(AddPortrait(frame, place, actor.sprite, actor.expression), 3 + actor.foot.x / 400,
              false);
    } else {
      AddSprite(frame, "Prop", place, actor.sprite);
    }
  }
}

// A hidden window with a picture above a few lines of text. Returns its panel, which has room for
// a row of buttons.
Object& AddPostcard(Object& window, std::string title, const Postcard& card, std::string text) {
  Object& panel = AddPopup(window, {520, 680}, std::move(title)).panel;
  AddPicture(panel, card);
  AddText(panel, "Message", {0, -176, 464, 112}, Dark(25), std::move(text));
  return panel;
}

Object& AddWaitingIcon(Stage& stage, Operation operation, const Rect& place, Sprite sprite) {
  Object& icon =
      Clicky(AddIconButton(stage.hud, std::move(operation), place, std::move(sprite))).object();
  AddNoticeMark(icon, {24, 24}).Show();
  return icon;
}

}  // namespace

void BuildSeasonalPresent(Stage& stage) {
  auto& present = stage.managers.AddChild("SeasonalPresent").Add<PopupXmasPresent>();

  // The offer hangs in the sky like the start's other cards, and waits until the offline reward has
  // gone.
  constexpr Rect kOffer{0, 190, 336, 244};
  Object& holder = AddHidden(stage.offers, "PresentOffer");
  present.popupImg = holder;
  Object& offer =
      AddSkyCard(holder, kOffer, Tr("Present_Title"), [] { return !OfflineRewardInSky(); });
  Object& frame = AddSlab(offer, "Picture", {-108, 22, 100, 100}, Flat(kInk, 6)).object();
  AddSprite(frame, "Backdrop", frame.box().Inset(4), "story/backdrops/snow");
  AddSprite(frame, "Present", {0, -8, 80, 80}, "events/present").object().Add<Bob>(3.0f, 2.0f);
  AddText(offer, "Message", {58, 22, 200, 112}, Dark(19, Align::Left), Tr("Present_Offer"));
  Clicky(AddTextButton(offer, OPERATION(present, OnClickGetPresent), {0, -76, 200, 58}, kGreen,
                       Tr("Present_Unwrap")));

  present.confirmWin1 = AddHidden(stage.windows, "PresentQuestion");
  const Dialog question =
      AddDialog(*present.confirmWin1, Tr("Present_Title"), "worried", Tr("Present_Question"));
  question.AddLeft(OPERATION(present, OnClickNo), kCoral, Tr("Present_No"));
  question.AddRight(OPERATION(present, OnClickYes), kGreen, Tr("Present_Yes"));

  present.confirmWin2 = AddHidden(stage.windows, "PresentReply");
  AddDialog(*present.confirmWin2, Tr("Present_Title"), "happy", Tr("Present_Reply"))
      .AddOnly(OPERATION(present, OnClickConfirm), Tr("Present_Unwrap"));

  Object& thanks = AddToast(stage.overlay, "PresentThanks", {0, 110, 400, 290}, kCream);
  present.getMsg = thanks;
  AddFloating(AddShowcase(thanks, {0, 34, 364, 186}, kPlum), {0, 0, 164, 164},
              "events/present_open");
  AddText(thanks, "Message", {0, -100, 364, 60}, Dark(28), Tr("Present_Thanks"));
}

void BuildSevenCards(Stage& stage) {
  const std::array<Postcard, EventCard::kCardCount> cards{{
      {"avenue",
       {{"figures/drovik1", {-95, -190}, 290, "shocked"},
        {"figures/granny", {115, -190}, 290, "smile"}}},
      {"burst",
       {{"figures/drovik1", {-20, -190}, 320, "determined"},
        {"icons/flame", {-160, 40}, 96},
        {"icons/tap", {160, -150}, 100},
        {"events/prize_coin", {150, 40}, 110}}},
      {"stage",
       {{"figures/worker1", {-145, -170}, 230, "cool"},
        {"figures/worker3", {135, -170}, 230, "laugh"},
        {"figures/worker2", {-5, -195}, 250, "happy"}}},
      {"sky",
       {{"buildings/house3_1", {135, -170}, 250},
        {"buildings/house1_1", {10, -180}, 210},
        {"icons/chart", {20, 60}, 90},
        {"figures/drovik_standing", {-135, -190}, 250, "smug"}}},
      {"hill",
       {{"figures/drovik1", {-115, -190}, 270, "love"},
        {"events/goose_stand", {135, -180}, 180},
        {"events/egg", {30, -178}, 64}}},
      {"lane",
       {{"events/flying_can1", {-100, 40}, 130},
        {"figures/drovik_standing", {-120, -195}, 240, "shocked"},
        {"events/goblin_run1", {105, -185}, 190}}},
      {"rays",
       {{"events/prize_mana10", {0, 40}, 150},
        {"figures/drovik1", {-125, -190}, 270, "laugh"},
        {"figures/granny", {135, -190}, 270, "happy"}}},
  }};

  auto& event = stage.managers.AddChild("SevenCards").Add<EventCard>();
  event.icon = AddWaitingIcon(stage, OPERATION(event, StartEvent), plan::kSevenCardsButton,
                              "events/seven_cards");
  for (int number = 1; number <= EventCard::kCardCount; ++number) {
    Object& window = AddHidden(stage.windows, Key("EventCard", number));
    event.eventCard[number - 1] = window;
    Object& panel = AddPostcard(window, Tr("SevenCards_Title"), cards[number - 1],
                                Tr(Key("SevenCards_", number)));
    AddText(panel, "Page", {-130, kButtonsY, 160, 40}, Soft(26),
            std::to_string(number) + Key(" / ", EventCard::kCardCount));
    AddTextButton(panel, OPERATION(event, OnClickNext, number), {112, kButtonsY, 240, 72}, kGreen,
                  Tr(number < EventCard::kCardCount ? "SevenCards_Next" : "SevenCards_Take"));
  }
}

}  // namespace drovik
