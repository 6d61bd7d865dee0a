#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time/cool_time_mgr.h"
#include "core/ui/market.h"
#include "platform/engine/services.h"
#include "screens/core/menu_bar.h"
#include "screens/core/shop.h"
#include "screens/services/service_parts.h"
#include "screens/services/services.h"
#include "services/ad_admob.h"

namespace drovik {
namespace {

using namespace kit;

Button& AddOffer(Object& shelf, float x, eADMOB_REWARD_TYPE type, Color color, Sprite picture,
                 std::string_view hint) {
  Object& card = AddSlab(shelf, "Offer", {x, 0, 260, 196}, Framed(kWhite, 18)).object();
  AddShowcase(card, {-68, 36, 100, 100}, std::move(picture));
  AddText(card, "Hint", {54, 36, 132, 100}, Soft(20), Tr(hint));
  Button& claim = AddTextButton(card, OPERATION(*Game().ad_admob, OnClickAds, type),
                                {0, -55, 236, 64}, color, "");
  claim.clicked.Add(claim, [] { PlayEffect("Reward"); });
  return claim;
}

}  // namespace

void BuildFreeMana(Stage& stage) {
  Object& shelf = FreeManaShelf(stage);
  Market& market = *shelf.GetInParents<Market>();
  market._adReward1Btn =
      AddOffer(shelf, -136, eADMOB_REWARD_TYPE::cash, kGreen, "icons/mana", "FreeMana_OneHint");
  // White, since the market tints it.
  Button& random = AddOffer(shelf, 136, eADMOB_REWARD_TYPE::RandomMana, kWhite,
                            "events/prize_mana5", "FreeMana_RandomHint");
  market._adReward2Btn = random;
  market._markObjs = {AddNoticeMark(random.object(), random.object().size / 2 - Vec2{5, 4}),
                      AddMenuMark(stage, eMainMenu::m_Shop)};

  Game().ad_admob->market = market;
  Game().cooltimeMgr->ticked.Add(market, [&market] { market.SetTimeText(); });
}

}  // namespace drovik
