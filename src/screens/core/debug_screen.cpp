/*
 * Builds the debug window and the button on the HUD that opens it. DebugMode sits on the game's
 * own object and holds both, while DebugOption sits on the window and carries out most of the
 * actions. The buttons come from one table, whose rows bind an operation to an icon and a caption.
 * The game's click and ad objects have to exist before this runs, because the table dereferences
 * them while it is built.
 */
#include "core/debug_mode.h"
#include "core/debug_option.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "platform/engine/services.h"
#include "screens/core/state_screens.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "screens/street_plan.h"
#include "services/ad_admob.h"
#include "tapping/click.h"
#include "tapping/reincarnation.h"

namespace drovik {
namespace {

using namespace kit;

// One button of the window. The term is a key that AddEntry passes through Tr, not the caption
// itself.
struct Entry {
  Operation operation;
  const char* icon;
  const char* term;
};

// Faces are 258 wide, so two take 516 of the list's 540. The icon spans -118 to -78 from the
// middle and the caption starts at -72, which keeps them 6 apart.
void AddEntry(Object& grid, const Entry& entry) {
  Object& face = Clicky(AddButton(grid, entry.operation, {0, 0, 258, 60}, kPaper)).object();
  AddSprite(face, "Icon", {-98, 2, 40, 40}, entry.icon);
  AddText(face, "Caption", {24, 2, 192, 48}, Dark(19, Align::Left), Tr(entry.term));
}

}  // namespace

void BuildDebugPanel(Stage& stage) {
  // The mode lives outside the window, so hiding the window leaves it in place. It is given the
  // debug setting's flag.
  auto& mode = Game().object().Add<DebugMode>(settings::kDebug.Flag());
  Game().debugMode = mode;
  Object& opener = Clicky(AddIconButton(stage.hud, OPERATION(mode, OnClickDebugMode),
                                        plan::kDebugButton, "icons/bolt", kCoral))
                       .object();
  // The button starts hidden, and the mode receives a reference to it just below.
  opener.Hide();
  mode.debugOptionBtn = opener;

  Object& window = AddHidden(stage.windows, "DebugOption");
  auto& debug = window.Add<DebugOption>();
  // The mode has to know the window, since the opener's click goes to the mode and not to
  // DebugOption.
  mode.debugOption = debug;
  const Popup popup = AddPopup(window, {568, 820}, Tr("DebugTitle"));
  Clicky(popup.AddClose(OPERATION(debug, OnClickClose)));

  Click& click = *Game().click;
  // Restart needs an instance to be called on, so the window carries a Reincarnation of its own.
  auto& reincarnation = window.Add<Reincarnation>();
  // Buttons are added in the order of these rows, and a new action needs only another row. The
  // arguments of Cheat do not follow that order: 0 belongs to the fourth gold button, after 1, 2
  // and 3.
  const Entry entries[] = {
      {OPERATION(click, Cheat, 1), "icons/coin", "DebugGold8"},
      {OPERATION(click, Cheat, 2), "icons/coin", "DebugGold12"},
      {OPERATION(click, Cheat, 3), "icons/coin", "DebugGold16"},
      {OPERATION(click, Cheat, 0), "icons/coin", "DebugGold20"},
      {OPERATION(debug, OnClickMoney100zo), "icons/coin", "DebugGoldSet"},
      {OPERATION(debug, OnClickMoneyUp), "icons/coin", "DebugGoldDouble"},
      {OPERATION(debug, OnClickManaUp), "icons/mana", "DebugMana"},
      {OPERATION(debug, OnClickGManaUp), "icons/golden_mana", "DebugGoldenMana"},
      {OPERATION(debug, OnClickDosaReset), "icons/menu_friends", "DebugProxyLevels"},
      {OPERATION(debug, OnClickDosaCooltimeReset), "icons/clock", "DebugProxyStamp"},
      {OPERATION(debug, OnClickTreasureNoCooltime), "icons/bag", "DebugGoblin"},
      {OPERATION(debug, OnClickTreasureExpUp), "icons/star", "DebugTreasureExp"},
      {OPERATION(debug, OnClickAllPet), "icons/paw", "DebugPets"},
      {OPERATION(debug, OnClickPetMaxPower), "icons/flame", "DebugPetPower"},
      {OPERATION(debug, OnClickAllDress), "icons/shirt", "DebugDresses"},
      {OPERATION(debug, OnClickAllCoupon), "icons/ticket", "DebugCoupons"},
      {OPERATION(debug, OnClickGoldBuffCooltime0), "icons/clock", "DebugEndBuff"},
      {OPERATION(debug, OnClickAllSweatUp100), "icons/menu_training", "DebugTraining"},
      {OPERATION(debug, OnClickBrick100000), "icons/menu_remodel", "DebugBricks"},
      {OPERATION(debug, OnClickAllAntique100), "icons/menu_antiques", "DebugAntiques"},
      {OPERATION(reincarnation, Restart), "icons/menu_revival", "DebugReincarnate"},
      // No feature answers these two bonuses, which only count.
      {OPERATION(*Game().ad_admob, OnClickAds, eADMOB_REWARD_TYPE::AutoClick), "icons/tap",
       "DebugBonusAutoTap"},
      {OPERATION(*Game().ad_admob, OnClickAds, eADMOB_REWARD_TYPE::AlbaTrainingAutoTime),
       "icons/sweat", "DebugBonusTraining"},
  };
  // The buttons go into the list's content object and not into the list itself.
  Object& grid = AddList(popup.panel, "Buttons", {0, -14, 540, 756}, 2).content();
  for (const Entry& entry : entries) AddEntry(grid, entry);
}

}  // namespace drovik
