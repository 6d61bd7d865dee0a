/*
 * Builds the buff board with its two tab pages, and the popup that reports an awakening. The
 * builders lay out the objects and hand their texts and images to the components TotalBuffBoard,
 * Alba20Buff, NaviButtons and Alba20Msg. AddTab makes a tab's button and page together and numbers
 * them by the order of the calls. BuildAwakeningPopup needs the tabs that BuildBuffBoard returns,
 * so the board has to be built first.
 */
#include "screens/tapping/buff_board.h"

#include "core/ui/navi_buttons.h"
#include "platform/engine/services.h"
#include "screens/kit/figure.h"
#include "screens/kit/lit_tile.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "tapping/alba20_buff.h"
#include "tapping/alba20_msg.h"
#include "tapping/total_buff_board.h"

namespace drovik {
namespace {

using namespace kit;

constexpr Rect kPage{0, 0, 548, 664};
// Has to match the order of the AddTab calls in BuildBuffBoard, where the page of tiles comes
// second.
constexpr int kAwakeningTab = 1;
// Icon n stands beside buffText[n], so the order here has to follow the rows of TotalBuffBoard.
constexpr std::array<const char*, TotalBuffBoard::kRows> kRowIcons{
    "icons/menu_workers", "artifacts/artifact1", "icons/menu_companies", "pets/pet1",
    "icons/menu_drovik",  "antiques/antique1",   "icons/menu_revival"};

void FillBreakdown(Object& page) {
  auto& board = page.Add<TotalBuffBoard>();
  // Dark, because the total is yellow.
  Object& plate = AddSlab(page, "Headline", {0, 282, 536, 96}, Flat(kInk, 18)).object();
  board.gpcText = AddText(plate, "Total", plate.box().Inset(10), Light(25));
  for (int row = 0; row < TotalBuffBoard::kRows; ++row) {
    // Strips are 72 high and 79 apart, which leaves gaps of 7. The seventh is centred at 186 - 79
    // * 6 = -288 and ends at -324, just inside the page's lower edge at -332.
    const Rect place{0, 186 - 79 * static_cast<float>(row), 536, 72};
    Object& strip = AddSlab(page, Key("Buff", row + 1), place, Framed(kWhite, 18)).object();
    AddSprite(strip, "Icon", {-226, 0, 56, 56}, kRowIcons[row]);
    board.buffText[row] = AddText(strip, "Value", {36, 0, 436, 48}, Dark(27, Align::Left));
  }
}

void FillTiles(Object& page) {
  constexpr int kColumns = 5;
  // Beside the last row's two tiles.
  AddText(page, "Caption", {109, -249, 310, 36}, Soft(24), Tr("BuffBoard_Tiles"));
  auto& tiles = page.Add<Alba20Buff>();
  for (int i = 0; i < Alba20Buff::kTiles; ++i) {
    const int row = i / kColumns;
    const Vec2 cell{static_cast<float>(i % kColumns), static_cast<float>(row)};
    // Tiles run left to right, then down. Tile 7, for example, is in row 1 and column 2, so its
    // centre is at x = -218 + 218 = 0 and y = 249 - 166 = 83.
    const Rect place{-218 + 109 * cell.x, 249 - 166 * cell.y, 104, 160};
    Image& ground = AddSlab(page, Key("Tile", i + 1), place, Framed(kInk, 12, 2));
    Object& tile = ground.object();
    Image& worker = AddPortrait(tile, {0, 26, 96, 104}, Key("figures/worker", i + 1)).body;
    LightWith(ground, worker);
    tiles.albaImgs[i] = worker;
    tiles.albaTxts[i] = AddText(tile, "Bonus", {0, -50, 96, 52}, Dark(20));
  }
}

// Returns the tab's page.
Object& AddTab(NaviButtons& tabs, Object& panel, const char* term) {
  // The count before this tab is added serves as its index: tab 0 has its button at x = -136 and
  // tab 1 at 136. The same number goes to OnBtnClick.
  const int index = static_cast<int>(tabs.tabs.size());
  const Rect place{-136 + 272 * static_cast<float>(index), 326, 264, 60};
  Button& button = Clicky(AddButton(panel, OPERATION(tabs, OnBtnClick, index), place, kWhite));
  Object& face = button.object();
  Object& page = tabs._scrollRect->object().AddChild(Key("Page", index), kPage);
  tabs.AddTab({.panel = page,
               .text = AddText(face, "Label", {0, 2, 240, 44}, Dark(28), Tr(term)),
               .image = button.image,
               .mark = AddNoticeMark(face, {124, 24})});
  return page;
}

}  // namespace

NaviButtons& BuildBuffBoard(Stage& stage) {
  Object& window = AddHidden(stage.popups, "BuffBoard");
  const Popup popup = AddPopup(window, {572, 790}, Tr("BuffBoard_Title"));
  Clicky(popup.AddClose(OPERATION(window, Hide)));

  auto& tabs = window.Add<NaviButtons>();
  // Has to be set before the first AddTab, which hangs each page under this scroll view.
  tabs._scrollRect = popup.panel.AddChild("Pages", {0, -46, kPage.width, kPage.height})
                         .Add<ScrollView>(ScrollView::Axis::Vertical);
  tabs._btnImgActiveTrueColor = kGold;
  tabs._btnImgActiveFalseColor = kPaper;
  tabs._btnTxtActiveTrueColor = kInk;
  tabs._btnTxtActiveFalseColor = kPlum;
  FillBreakdown(AddTab(tabs, popup.panel, "BuffBoard_All"));
  FillTiles(AddTab(tabs, popup.panel, "U114"));

  Clicky(AddIconButton(stage.hud, {"OpenBuffBoard", [&window] { window.Show(); }},
                       plan::kBuffBoardButton, "icons/chart"));
  return tabs;
}

Alba20Msg& BuildAwakeningPopup(Stage& stage, NaviButtons& buff_tabs) {
  Object& window = AddHidden(stage.windows, "AwakeningPopup");
  auto& message = window.Add<Alba20Msg>();
  Object& panel = AddPopup(window, {480, 540}, Tr("Awakening_Title")).panel;

  Object& picture = AddSlab(panel, "Picture", {0, 104, 432, 240}, Framed(kPlum, 18)).object();
  // The sunburst is larger than the picture, so without clipping its rays would spill over the
  // panel.
  picture.clips = true;
  AddSunburst(picture, {0, 40}, 420, kGold.WithAlpha(0.8f));
  AddSprite(picture, "Star", {0, 56, 104, 104}, "icons/star").object().Add<Bob>(5.0f, 1.4f);
  message.buffTxt = AddText(picture, "Total", {0, -36, 400, 72}, Outlined(56));
  AddText(picture, "Caption", {0, -92, 400, 32}, Outlined(22), Tr("Awakening_Total"));
  message.gpcTxt = AddText(panel, "BeforeAndAfter", {0, -88, 432, 110}, Dark(29));
  // The click that runs OnClickCloseBtn also marks the tab.
  Clicky(AddTextButton(panel, OPERATION(message, OnClickCloseBtn), {0, -204, 220, 72}, kGreen,
                       Tr("Awakening_Ok")))
      .clicked.Add(buff_tabs, [&buff_tabs] { buff_tabs.MarkOn(kAwakeningTab); });
  return message;
}

}  // namespace drovik
