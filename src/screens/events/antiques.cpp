/*
 * Builds the antiques panel, with a counter for drawing above a list for reinforcing, and the
 * popup that presents a draw. AntiqueManager sits on the panel and holds the handles to the
 * buttons, rows and popup, while each row has its own AntiqueEnforce and each result card its own
 * AntiqueSlot. The popup goes under the windows object, not the panel. The counter has to come
 * first, because the notice mark is pinned to the free draw button that it creates.
 */
#include "core/ui/notice_controller.h"
#include "events/antiques/antique_enforce.h"
#include "events/antiques/antique_manager.h"
#include "events/antiques/antique_slot.h"
#include "platform/engine/animator.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"
#include "platform/text/number_format.h"
#include "platform/widgets/grid.h"
#include "screens/events/collections.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"

namespace drovik {
namespace {

// Used for the counter and again for the top of the list, so the two cannot drift into each other.
constexpr float kCounterHeight = 124;
constexpr Vec2 kDrawButton{138, 96};

Button& AddDrawButton(Object& parent, kit::Operation draw, Vec2 at, Color color, const char* term) {
  Button& button =
      kit::AddButton(parent, std::move(draw), {at.x, at.y, kDrawButton.x, kDrawButton.y}, color);
  // The label keeps to the upper half of the button. Callers put a price, a gift or a waiting time
  // into the lower half, at y -16.
  kit::AddText(button.object(), "Label", {0, 21, 122, 30}, kit::Outlined(22), Tr(term));
  return button;
}

// Serves both the counter and the result popup, so handler, colour, label and price of a paid draw
// agree in the two places.
Object& AddPaidDraw(Object& parent, AntiqueManager& manager, bool big, Vec2 at) {
  Object& button = (big ? AddDrawButton(parent, OPERATION(manager, OnDraw11ButtonClick), at,
                                        kit::kAmber, "Antique_Draw11")
                        : AddDrawButton(parent, OPERATION(manager, OnDraw1ButtonClick), at,
                                        kit::kBlue, "Antique_Draw1"))
                       .object();
  kit::AddAmount(button, "Price", {0, -16, 84, 34}, "icons/mana",
                 ToText(big ? AntiqueManager::COST11 : AntiqueManager::COST1));
  return button;
}

// The jar, and the three ways to break it.
void AddCounter(AntiqueManager& manager, Object& panel) {
  // Half the difference in height puts the counter flush with the panel's top: in a panel 800 high
  // its middle is at 338 and its upper edge at 338 + 62 = 400.
  Object& counter =
      kit::AddSlab(panel, "Counter",
                   {0, (panel.size.y - kCounterHeight) / 2, kit::kRowWidth, kCounterHeight},
                   kit::Framed(kit::kPaper, 18))
          .object();
  kit::AddSprite(counter, "Jar", {-220, 0, 100, 108}, "antiques/jar")
      .object()
      .Add<kit::Bob>(2.0f, 2.0f);

  Button& free = AddDrawButton(counter, OPERATION(manager, OnDrawWithAdButtonClick), {-92, 0},
                               kit::kGreen, "Antique_DrawFree");
  manager.btn_drawAd = free;
  // The gift and the waiting time occupy the same spot, so one should be hidden while the other
  // shows.
  manager.obj_adIcon =
      kit::AddSprite(free.object(), "Ready", {0, -16, 42, 42}, "icons/gift").object();
  manager.txt_adCooltime =
      kit::AddText(free.object(), "Cooltime", {0, -16, 122, 36}, kit::Outlined(27));
  AddPaidDraw(counter, manager, false, {52, 0});
  AddPaidDraw(counter, manager, true, {196, 0});
}

AntiqueEnforce& AddAntiqueRow(Object& list, int index) {
  Image& body = kit::AddRow(list, Key("Antique", index));
  Object& row = body.object();
  AntiqueEnforce& antique = row.Add<AntiqueEnforce>();
  antique.img_body = body;
  Object& thumbnail = kit::AddThumbnail(row);
  antique.img_icon = kit::AddSprite(thumbnail, "Icon", {0, 4, 92, 92}, {});
  antique.txt_lv = kit::AddText(thumbnail, "Level", {0, -42, 100, 30}, kit::Outlined(22));
  antique.txt_title = kit::AddText(row, "Title", {-14, 34, 262, 36}, kit::Dark(26, Align::Left));
  antique.txt_des =
      kit::AddText(row, "Description", {-14, -18, 262, 66}, kit::Soft(20, Align::Left));
  antique.txt_cnt = kit::AddText(row, "Copies", {194, 42, 140, 28}, kit::Dark(22));

  Button& button =
      kit::AddButton(row, OPERATION(antique, OnClickReinforce), {194, -14, 144, 80}, kit::kGreen);
  // The click alone does not tell the antique when the button goes down and comes up again, so
  // both moments are passed on separately.
  button.pressed.Add(antique, [&antique] { antique.ButtonDown(); });
  button.released.Add(antique, [&antique] { antique.ButtonUp(); });
  kit::AddText(button.object(), "Label", {0, 16, 128, 30}, kit::Outlined(23),
               Tr("Antique_Reinforce"));
  antique.txt_percent = kit::AddText(button.object(), "Chance", {0, -14, 128, 26}, kit::Dark(18));

  antique.attempted.Add(row, [&icon = antique.img_icon->object()](bool success) {
    // Another attempt can arrive before the quarter second is over. Stopping the old tween and
    // restoring the scale makes the new punch start from full size, so quick attempts do not leave
    // the icon distorted. Success swells it evenly; failure widens it a little and squashes it.
    tween::Stop(icon);
    icon.scale = {1, 1};
    tween::PunchScale(icon, success ? Vec2{0.3f, 0.3f} : Vec2{0.1f, -0.2f}, 0.25f);
  });
  return antique;
}

AntiqueSlot& AddResultCard(Object& cards, int index) {
  Object& card = kit::AddHidden(cards, Key("Result", index), {0, 0, 128, 150});
  card.Add<Image>(kit::Framed(kit::kCream, 18));
  kit::AddSlab(card, "Glow", {0, 16, 108, 98}, kit::Flat(kit::kGold, 12));
  AntiqueSlot& slot = card.Add<AntiqueSlot>();
  slot.img_antique = kit::AddSprite(card, "Icon", {0, 16, 94, 94}, {});
  slot.txt_name = kit::AddText(card, "Name", {0, -52, 116, 30}, kit::Dark(20));
  return slot;
}

void AddResultPopup(AntiqueManager& manager, Object& windows) {
  Object& popup = kit::AddHidden(windows, "AntiqueDraw");
  manager.popup = popup;
  // Makes the backdrop nearly opaque, so that little of the panel shows behind the draw.
  kit::AddDimmer(popup).Get<Image>()->slab->fill.a = 0.9f;

  manager.img_jar = kit::AddSprite(popup, "Jar", {0, 0, 220, 240}, "antiques/jar_cracked").object();
  // One shake takes 0.14 seconds and tilts the jar by up to 5 degrees. The loop keeps a reference
  // to the jar object itself, not to the manager's field.
  kit::AddLoop(*manager.img_jar, 0.14f,
               [&jar = *manager.img_jar](float t) { jar.rotation = 5 * kit::Wave(t); });
  manager.img_brokenJar = kit::AddHidden(popup, "BrokenJar");
  kit::AddSprite(*manager.img_brokenJar, "Shards", {0, 10, 220, 240}, "antiques/jar_broken");

  Object& cards = popup.AddChild("Results", {0, 150, 0, 0});
  // Four cards of 128 with gaps of 12 make a row 548 wide. There are enough cards for the big draw
  // and they start hidden, so a smaller draw reveals just as many as it needs.
  cards.Add<Grid>(4, 12.0f);
  for (int k = 0; k < AntiqueManager::kBigDraw; ++k)
    manager.popupSlots[k] = AddResultCard(cards, k);

  Object& buttons = kit::AddHidden(popup, "Buttons", {0, -186, 0, 0});
  manager.btns = buttons;
  // The grid sets the places, which is why the buttons in it are given no position of their own.
  // Three of them take 3 * 138 + 2 * 16 = 446.
  buttons.Add<Grid>(Grid::kOneRow, 16.0f);
  kit::AddTextButton(buttons, OPERATION(manager, OnClickCloseButton),
                     {0, 0, kDrawButton.x, kDrawButton.y}, kit::kCoral, Tr("Card_Close"));
  manager.btn_draw1OnPopup = AddPaidDraw(buttons, manager, false, {});
  manager.btn_draw11OnPopup = AddPaidDraw(buttons, manager, true, {});
  // Added last, so it covers the jar, the cards and the buttons for as long as it is visible.
  manager.img_white = kit::AddSlab(popup, "Flash", kit::kScreen, kit::Flat(kWhite));
}

}  // namespace

void BuildAntiques(Object& panel, Object& windows, NoticeController& notices) {
  AntiqueManager& manager = panel.Add<AntiqueManager>();
  AddCounter(manager, panel);
  // Pins the mark just inside the button's upper right corner, at (69 - 5, 48 - 4) = (64, 44).
  notices.antiqueMarks.emplace_back(
      kit::AddNoticeMark(manager.btn_drawAd->object(), kDrawButton / 2 - Vec2{5, 4}));

  const Rect box = panel.box();
  // The list starts 4 below the counter: with the panel's top at 400, its own top is 400 - 124 - 4
  // = 272.
  Object& list = kit::AddList(panel, "Antiques",
                              Rect::FromEdges(box.left(), box.bottom(), box.right(),
                                              box.top() - kCounterHeight - 4))
                     .content();
  for (int i = 0; i < Config::ANTIQUE_CNT; ++i) {
    // Slots count from 0 and the picture names from 1, so slot 0 takes the picture numbered 1.
    manager.iconSprites[i] = Key("antiques/antique", i + 1);
    manager.slots[i] = AddAntiqueRow(list, i);
  }
  AddResultPopup(manager, windows);
}

}  // namespace drovik
