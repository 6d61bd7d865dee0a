#include <algorithm>

#include "core/ui/messages.h"
#include "core/ui/option_container.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "screens/kit/motion.h"
#include "screens/services/service_parts.h"
#include "screens/services/services.h"
#include "screens/stage.h"
#include "services/more_games_popup.h"
#include "services/start_popups.h"

namespace drovik {
namespace {

using namespace kit;

// The games that have an icon and texts of their own.
constexpr std::array<std::string_view, 5> kKnownGames{"wispmoor", "pellowmarch", "slowpost",
                                                      "kettlewick", "orrinhall"};

// Returns the button.
Object& AddGameRow(Object& list, const std::string& id, std::string name, Operation visit) {
  const bool known = std::ranges::count(kKnownGames, id) > 0;
  if (name.empty()) name = known ? Tr("Game_" + id) : id;
  Object& row = AddRow(list, "Game", 116, 516).object();
  AddSprite(row, "Icon", {-200, 0, 96, 96}, known ? "promo/" + id + "_icon" : "icons/gamepad");
  AddText(row, "Name", {-8, known ? 30.0f : 0, 264, 36}, Dark(27, Align::Left), std::move(name));
  if (known)
    AddText(row, "Pitch", {-8, -18, 264, 56}, Soft(19, Align::Left), Tr("Game_" + id + "_Pitch"));
  return Clicky(AddTextButton(row, std::move(visit), {190, -8, 112, 64}, kGreen,
                              Tr("MoreGames_Visit")))
      .object();
}

void AddGames(Object& list, MoreGamesPopup& popup) {
  for (int index = 0; const GameButton& game : popup.gameButtons) {
    Object& button =
        AddGameRow(list, game._gameID_AOS, game.name, OPERATION(popup, OnClickGameButton, index++));
    Object& prize = button.AddChild("Prize", {0, 40, 0, 0});
    AddAmount(prize, "Mana", {0, 0, 76, 30}, "icons/mana", "+" + ToText(game._manaCnt));
    ShowWhile(button, prize, [&game] { return game.GetState(); });
  }
  AddGameRow(list, "orrinhall", "", OPERATION(popup, OnClickGoToOrrinhallGame));
}

NewGamePopup& AddNewGameBanner(Object& parent) {
  Object& window = AddHidden(parent, "NewGame");
  auto& banner = window.Add<NewGamePopup>();
  const Popup popup = AddPopup(window, {530, 520}, Tr("Game_wispmoor"));
  Clicky(popup.AddClose(OPERATION(banner, OnClickClose)));
  Object& picture =
      Clicky(AddHotspot(popup.panel, OPERATION(banner, OnClickPopup), {0, 26, 484, 380})).object();
  picture.Add<Image>(Framed(kWhite, 24));
  AddSprite(picture, "Banner", {0, 78, 460, 200}, "promo/wispmoor_banner");
  AddText(picture, "Pitch", {0, -64, 450, 68}, Dark(23), Tr("NewGame_Wispmoor"));
  Object& go = AddSlab(picture, "Go", {0, -142, 240, 64}, Raised(kGreen)).object();
  AddText(go, "Label", {0, 2, 220, 50}, Outlined(26), Tr("MoreGames_Visit"));
  AddDoNotShowAgain(popup.panel, {0, -210, 476, 60}, banner);
  return banner;
}

// It leaves for good with the banner that it opens.
void AddTeaser(Object& panel, NewGamePopup& banner) {
  Button& teaser = AddTextButton(panel, OPERATION(banner, OpenNewGamePopup), {186, 318, 144, 60},
                                 kCoral, Tr("MoreGames_New"));
  Clicky(teaser).object().Add<Bob>(3.0f, 1.2f);
  ShowWhile(panel, teaser.object(), [&banner] { return banner.CheckCondition(); });
}

}  // namespace

void BuildMoreGames(Stage& stage) {
  Object& window = AddHidden(stage.windows, "MoreGames");
  auto& games = window.Add<MoreGamesPopup>();
  stage.windows.Get<Messages>()->m_Option->Get<OptionContainer>()->_moreGamesPopup = window;

  const Popup popup = AddPopup(window, {556, 780}, Tr("MoreGames_Title"));
  Clicky(popup.AddClose(OPERATION(games, OnClickCloseButton)));
  AddText(popup.panel, "Hint", {-76, 318, 356, 60}, Soft(22, Align::Left), Tr("MoreGames_Hint"));
  AddGames(AddList(popup.panel, "Games", {0, -50, 528, 644}).content(), games);

  NewGamePopup& banner = AddNewGameBanner(window);
  games.newGameBanner = banner.object();
  AddTeaser(popup.panel, banner);
}

}  // namespace drovik
