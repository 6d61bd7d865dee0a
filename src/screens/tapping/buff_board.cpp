#include "screens/tapping/buff_board.h"

#include "platform/engine/services.h"
#include "screens/kit/figure.h"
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

constexpr Color kLitTile = kGold.Mix(kWhite, 0.6f);
constexpr std::array<const char*, TotalBuffBoard::kRows> kRowIcons{
    "icons/menu_workers", "artifacts/artifact1", "icons/menu_companies", "pets/pet1",
    "icons/menu_drovik",  "antiques/antique1",   "icons/menu_revival"};

void AddBreakdown(Object& panel) {
  auto& board = panel.Add<TotalBuffBoard>();
  // Dark, because the total is yellow.
  Object& plate = AddSlab(panel, "Headline", {0, 362, 536, 72}, Flat(kInk, 18)).object();
  board.gpcText = AddText(plate, "Total", plate.box().Inset(6), Light(25));
  for (int row = 0; row < TotalBuffBoard::kRows; ++row) {
    const Rect place{0, 298 - 43 * static_cast<float>(row), 536, 40};
    Object& strip =
        AddSlab(panel, Key("Buff", row + 1), place, Flat(row % 2 ? kCream : kPaper, 12)).object();
    AddSprite(strip, "Icon", {-238, 0, 38, 38}, kRowIcons[row]);
    board.buffText[row] = AddText(strip, "Value", {24, 0, 464, 36}, Dark(23, Align::Left));
  }
}

// An awakened worker's text is dark and a sleeping one's pale, so each needs its own ground.
class TileGround final : public Component {
 public:
  TileGround(Image& ground, Image& worker) : ground_(ground), worker_(worker) {}

 private:
  void OnLateFrame() override { ground_->slab->fill = worker_->color == kWhite ? kLitTile : kInk; }

  Ref<Image> ground_, worker_;
};

void AddTiles(Object& panel) {
  constexpr int kColumns = 6;
  Object& board = panel.AddChild("Awakening", {0, -207, 548, 438});
  AddText(board, "Caption", {0, 201, 500, 32}, Soft(22), Tr("BuffBoard_Tiles"));
  auto& tiles = board.Add<Alba20Buff>();
  for (int i = 0; i < Alba20Buff::kTiles; ++i) {
    const Vec2 cell{static_cast<float>(i % kColumns), static_cast<float>(i / kColumns)};
    const Rect place{-227.5f + 91 * cell.x, 116 - 133 * cell.y, 87, 129};
    Image& ground = AddSlab(board, Key("Tile", i + 1), place, Framed(kInk, 12, 2));
    Object& tile = ground.object();
    Image& worker = AddPortrait(tile, {0, 22, 80, 84}, Key("figures/worker", i + 1)).body;
    tile.Add<TileGround>(ground, worker);
    tiles.albaImgs[i] = worker;
    tiles.albaTxts[i] = AddText(tile, "Bonus", {0, -39, 80, 44}, Dark(17));
  }
}

}  // namespace

Object& BuildBuffBoard(Stage& stage) {
  Object& window = AddHidden(stage.popups, "BuffBoard");
  const Popup popup = AddPopup(window, {572, 880}, Tr("BuffBoard_Title"));
  Clicky(popup.AddClose(OPERATION(window, Hide)));
  AddBreakdown(popup.panel);
  AddTiles(popup.panel);
  Clicky(AddIconButton(stage.hud, {"OpenBuffBoard", [&window] { window.Show(); }},
                       plan::kBuffBoardButton, "icons/chart"));
  return window;
}

Alba20Msg& BuildAwakeningPopup(Stage& stage) {
  Object& window = AddHidden(stage.windows, "AwakeningPopup");
  auto& message = window.Add<Alba20Msg>();
  Object& panel = AddPopup(window, {480, 540}, Tr("Awakening_Title")).panel;

  Object& picture = AddSlab(panel, "Picture", {0, 104, 432, 240}, Framed(kPlum, 18)).object();
  picture.clips = true;
  AddSunburst(picture, {0, 40}, 420, kGold.WithAlpha(0.8f));
  AddSprite(picture, "Star", {0, 56, 104, 104}, "icons/star").object().Add<Bob>(5.0f, 1.4f);
  message.buffTxt = AddText(picture, "Total", {0, -36, 400, 72}, Outlined(56));
  AddText(picture, "Caption", {0, -92, 400, 32}, Outlined(22), Tr("Awakening_Total"));
  message.gpcTxt = AddText(panel, "BeforeAndAfter", {0, -88, 432, 110}, Dark(29));
  Clicky(AddTextButton(panel, OPERATION(message, OnClickCloseBtn), {0, -204, 220, 72}, kGreen,
                       Tr("Awakening_Ok")));
  return message;
}

}  // namespace drovik
