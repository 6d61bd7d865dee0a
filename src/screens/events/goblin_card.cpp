#include "core/ui/main_menu_entry.h"
#include "events/goblin/tr_level_board.h"
#include "events/goblin/treasure_buy.h"
#include "platform/engine/services.h"
#include "screens/events/events.h"
#include "screens/events/showcase.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

void AddOffer(Object& card, TreasureBuy& panel) {
  Object& offer = card.AddChild("Offer");
  panel.buyTreasure = offer;
  panel.nowInfo1 = AddText(offer, "Description", {76, 40, 376, 128}, Dark(22, Align::Left));
  panel.itemInfo1 = AddAmount(offer, "Price", {-120, -96, 280, 50}, "icons/coin");
  Clicky(AddTextButton(offer, OPERATION(panel, BuyTreasureGoblin), {152, -96, 224, 76}, kGreen,
                       Tr("Goblin_Buy")));
}

TrLevelBoard& AddLevelBoard(Object& parent, Text& title) {
  Object& place = parent.AddChild("Level");
  auto& board = place.Add<TrLevelBoard>();
  board.levelTxt = title;
  board.expTxt = AddText(place, "Experience", {-4, 66, 216, 30}, Soft(22, Align::Left));
  board.bar = AddGauge(place, "Gauge", {-4, 32, 216, 26}, kGold);
  board.lvUpBtn = AddTextButton(place, OPERATION(board, OnClickLvUp), {192, 46, 144, 68}, kGreen,
                                Tr("Goblin_LevelUp"));
  return board;
}

void AddFacts(Object& parent, TreasureBuy& panel) {
  Object& sheet = AddSlab(parent, "Facts", {0, -85, 528, 134}, Flat(kCream, 14)).object();
  float y = 50;
  for (Wire<Text>* line : {&panel.gPCtxt, &panel.cooltimeTxt, &panel.durationTxt, &panel.dropTxt,
                           &panel.rareDropTxt}) {
    *line = AddText(sheet, "Line", {0, y, 500, 26}, Dark(20, Align::Left));
    y -= 25;
  }
}

}  // namespace

void BuildGoblinCard(Stage& stage) {
  Object& friends = PanelOf(stage, eMainMenu::m_CrazyMan);
  Object& card =
      AddSlab(friends, "GoblinCard", {0, -friends.size.y / 4, kRowWidth, 324}, Framed(kWhite, 18))
          .object();
  auto& panel = card.Add<TreasureBuy>();

  Object& frame = AddSlab(card, "Frame", {-194, 71, 140, 158}, Framed(kSky, 14)).object();
  AddFloating(frame, {-2, 0, 134, 116}, "events/goblin_run2");
  panel.buyTxt = AddText(card, "Name", {26, 124, 276, 40}, Dark(30, Align::Left), Tr("U293"));
  AddOffer(card, panel);

  panel.treasureOpen = AddHidden(card, "Owned");
  panel.trBoard = AddLevelBoard(*panel.treasureOpen, *panel.buyTxt);
  AddFacts(*panel.treasureOpen, panel);

  panel.btnSprs = {"options/switch_on", "options/switch_off"};
  panel.OnOffbtn =
      Clicky(AddHotspot(card, OPERATION(panel, OnClickTreasureBtn), {218, 122, 96, 60})).object();
  panel.btnImg = AddSprite(*panel.OnOffbtn, "Switch", {0, 0, 92, 50}, panel.btnSprs[0]);
}

}  // namespace drovik
