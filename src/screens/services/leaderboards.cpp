#include "core/ui/prefeb_list.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/services/service_parts.h"
#include "screens/services/services.h"
#include "services/board_window.h"
#include "services/leader_board.h"

namespace drovik {
namespace {

using namespace kit;

constexpr std::array<const char*, LeaderBoard::kBoardCount> kPictures{
    "icons/coin",         "icons/menu_drovik",  "icons/mana",         "icons/golden_mana",
    "icons/menu_workers", "icons/menu_cities",  "icons/menu_revival", "icons/tap",
    "dungeon/bar",        "icons/menu_dungeon", "events/prize_fail",  "icons/flame",
};

void AddBoardRow(Object& list, BoardWindow& window, int board) {
  Object& row = AddRow(list, Key("Board", board), 92, 516).object();
  Object& frame = AddSlab(row, "Frame", {-212, 0, 72, 72}, Framed(kSky, 14)).object();
  AddSprite(frame, "Picture", frame.box().Inset(8), kPictures[board - 1]);
  AddText(row, "Name", {-66, 15, 198, 36}, Dark(24, Align::Left), Tr(Key("Board", board)));
  Text& now = AddText(row, "Now", {-66, -20, 198, 28}, Soft(20, Align::Left));
  Text& best = AddAmount(row, "Best", {143, 0, 208, 48}, "icons/trophy");
  KeepToOneLine(best);
  window.rows.push_back({board, best, now});
}

void BuildAllBoards(Object& object) {
  auto& window = object.Add<BoardWindow>();
  const Popup popup = AddPopup(object, {556, 820}, Tr("Board_Title"));
  Clicky(popup.AddClose(OPERATION(window, OnClickClose)));
  window.status = AddText(popup.panel, "Status", {0, 350, 500, 40}, Soft(22), Tr("Board_Hint"));
  Object& list = AddList(popup.panel, "Boards", {0, -34, 528, 716}).content();
  for (int board = 1; board <= LeaderBoard::kBoardCount; ++board) AddBoardRow(list, window, board);
}

void BuildOneBoard(Object& object, int board) {
  auto& window = object.Add<BoardWindow>();
  const Popup popup = AddPopup(object, {470, 470}, Tr(Key("Board", board)));
  Object& panel = popup.panel;
  Clicky(popup.AddClose(OPERATION(window, OnClickClose)));
  AddShowcase(panel, {0, 92, 422, 196}, kPictures[board - 1]);
  window.status = AddText(panel, "Status", {0, -42, 422, 52}, Soft(22), Tr("Board_Hint"));
  Text& best = AddAmount(panel, "Best", {0, -112, 340, 72}, "icons/trophy");
  window.rows.push_back({board, best, AddText(panel, "Now", {0, -186, 422, 40}, Dark(26))});
}

}  // namespace

void RegisterLeaderboards() {
  SceneResources().Register(PrefebList::Path(PrefebList::Leaderboards), BuildAllBoards);
  for (const int board : {LeaderBoard::kGoldbarBoard, LeaderBoard::kTowerBoard}) {
    SceneResources().Register(PrefebList::Path(PrefebList::Leaderboard(board)),
                              [board](Object& object) { BuildOneBoard(object, board); });
  }
}

}  // namespace drovik
