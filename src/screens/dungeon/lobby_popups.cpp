#include "core/settings.h"
#include "dungeon/dungeon_gpc_popup.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/dungeon_upgrade.h"
#include "platform/engine/services.h"
#include "screens/dungeon/dungeon_kit.h"
#include "screens/dungeon/lobby_screen.h"

namespace drovik::dungeon {
namespace {

using namespace kit;

constexpr float kUpgradeRowHeight = 112;
constexpr float kChartLineHeight = 26;

struct UpgradeLook {
  Dungeon_Upgrade::Row& row;
  Operation buy;
  const char* icon;
  const char* explanation;
  bool costs_mana;
};

void AddUpgradeRow(Object& panel, float y, const UpgradeLook& look) {
  Dungeon_Upgrade::Row& row = look.row;
  row.img = AddRow(panel, look.icon, kUpgradeRowHeight);
  Object& card = row.img->object();
  card.position.y = y;
  AddSprite(AddThumbnail(card), "Icon", {0, 0, 72, 72}, Sprite("dungeon/icon_") + look.icon);
  row.txt_level = AddText(card, "Level", {-34, 33, 264, 32}, Dark(25, Align::Left));
  row.txt_content = AddText(card, "Effect", {-34, 4, 264, 28}, Dark(22, Align::Left));
  AddText(card, "Explanation", {-34, -30, 264, 42}, Soft(16, Align::Left), Tr(look.explanation));

  const Rect place{186, 0, 160, 88};
  Object& button = AddButton(card, look.buy, place, look.costs_mana ? kBlue : kGreen).object();
  AddText(button, "Label", {0, 20, 144, 32}, Outlined(23), Tr("Dungeon_LevelUp"));
  row.txt_price =
      AddAmount(button, "Price", {0, -16, 146, 30}, look.costs_mana ? "icons/mana" : "dungeon/bar");
  row.obj_max = AddSlab(card, "Max", place, Framed(kPlum)).object();
  AddText(*row.obj_max, "Label", {0, 0, 140, 50}, Outlined(34), Tr("Dungeon_Max")).color = kGold;
}

// Three lines of light type on a plum ground.
void AddSummary(Object& panel, float y, std::initializer_list<Wire<Text>*> lines) {
  Object& ground = AddSlab(panel, "Summary", {0, y, kRowWidth, 98}, Flat(kPlum, 16)).object();
  for (int index = 0; Wire<Text> * line : lines) {
    *line = AddText(ground, Key("Line", index + 1),
                    {0, 29 - 29 * static_cast<float>(index), 520, 30}, Light(21));
    ++index;
  }
}

}  // namespace

Dungeon_Upgrade& AddUpgradeScreen(Dungeon_Lobby& lobby, const Sounds& sounds) {
  Object& window = AddHidden(lobby.object(), "Upgrades");
  auto& screen = window.Add<Dungeon_Upgrade>();
  screen.as_bought = sounds.AddEffect(window, "Upgrade");
  const Popup popup = AddPopup(window, {584, 930}, Tr("Dungeon_Upgrades"));
  sounds.Clicky(popup.AddClose(OPERATION(lobby, OnClickUpgrade, false)));
  if (settings::kDebug.Flag()) {
    AddIconButton(popup.panel, OPERATION(screen, AddGoldBar), {-250, 460, 58, 58}, "dungeon/bar");
  }

  Object& wallet = popup.panel.AddChild("Wallet");
  wallet.scale = {0.96f, 1};
  AddWallet(wallet, 402, screen.wallet);
  AddSummary(popup.panel, 327, {&screen.txt_info1, &screen.txt_info2, &screen.txt_info3});

  const UpgradeLook looks[] = {
      {screen.addGPC1, OPERATION(screen, OnClickAddGPC1), "add1", "Dungeon_AboutAdd", false},
      {screen.addGPC2, OPERATION(screen, OnClickAddGPC2), "add2", "Dungeon_AboutAdd", true},
      {screen.criticalGPC, OPERATION(screen, OnClickCriticalGPC), "critical",
       "Dungeon_AboutCritical", false},
      {screen.criticalRate, OPERATION(screen, OnClickCriticalRate), "chance", "Dungeon_AboutChance",
       false},
      {screen.skill1, OPERATION(screen, OnClickSkill1), "burst", "Dungeon_AboutBurst", true},
      {screen.skill2, OPERATION(screen, OnClickSkill2), "freeze", "Dungeon_AboutFreeze", true},
  };
  for (float y = 212; const UpgradeLook& look : looks) {
    AddUpgradeRow(popup.panel, y, look);
    y -= kUpgradeRowHeight + 8;
  }
  return screen;
}

Dungeon_GPCPopup& AddChart(Dungeon_Lobby& lobby, const Sounds& sounds) {
  Object& window = AddHidden(lobby.object(), "Chart");
  auto& chart = window.Add<Dungeon_GPCPopup>();
  const Popup popup = AddPopup(window, {584, 900}, Tr("Dungeon_Chart"));
  sounds.Clicky(popup.AddClose(OPERATION(lobby, OnClickGPCPopup, false)));
  chart.txt_titleTotalGPC = AddText(popup.panel, "Total", {0, 386, 540, 44}, Dark(30));
  AddSummary(popup.panel, 308,
             {&chart.txt_infoTotalGPC, &chart.txt_infoPureGPC, &chart.txt_infoBonusGPC});

  const float height = kChartLineHeight * (Dungeon_GPCPopup::kRowsInChart2 + 1);
  Object& columns = AddList(popup.panel, "Sources", {0, -92, 560, 684}, 2).content();
  TextStyle style = Dark(20, Align::Left);
  style.vertical = VerticalAlign::Top;
  for (int number = 1; Wire<Text> * text : {&chart.txt_chart1, &chart.txt_chart2}) {
    Object& column = AddRow(columns, Key("Column", number++), height + 20, 272).object();
    *text = AddText(column, "Rows", column.box().Inset(12), style);
  }
  return chart;
}

}  // namespace drovik::dungeon
