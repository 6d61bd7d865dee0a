#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time/non_connect_reward.h"
#include "core/ui/active_false.h"
#include "platform/engine/services.h"
#include "screens/core/state_screens.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"
#include "services/ad_admob.h"

namespace drovik {
namespace {

using namespace kit;

// Both hang in the sky between the side buttons, so that the street can be played meanwhile.
constexpr Rect kOffer{0, 186, 336, 252};
constexpr Rect kReceipt{0, 156, 452, 164};
constexpr float kReceiptSeconds = 4;

void Chime(Button& claim) {
  claim.clicked.Add(claim, [] { PlayEffect("Reward"); });
}

void AddOffer(Object& parent, NonConnectReward& reward, Ad_Admob& bonuses) {
  Object& panel = AddPanel(parent, "OfflineReward", kOffer);
  panel.Hide();
  panel.Add<SpringUp>();
  reward.rewardSet = panel;
  AddRibbon(panel, {0, kOffer.height / 2}, 290, Tr("OfflineTitle"));

  AddSprite(panel, "Can", {-94, 24, 128, 128}, "icons/full_can").object().Add<Bob>(3.0f, 2.0f);
  AddText(panel, "Story", {64, 46, 184, 80}, Dark(20), Tr("OfflineStory"));
  reward.timeAwayTxt = AddAmount(panel, "TimeAway", {64, -17, 150, 36}, "icons/clock");

  Object& pet = AddHidden(panel, "PetBonus", {-96, -26, 120, 30});
  AddSlab(pet, "Pill", pet.box(), Framed(kPlum, 15));
  AddSprite(pet, "Pet", {-44, 6, 46, 46}, "pets/pet3");
  reward.buffPetTxt = AddText(pet, "Text", {16, 0, 78, 26}, Light(19));
  reward.buffPet = pet;

  Chime(AddTextButton(panel, OPERATION(reward, OnClickConnectReward), {-79, -82, 148, 60}, kBlue,
                      Tr("OfflineClaim")));
  Chime(AddTextButton(panel, OPERATION(bonuses, OnClickAds, eADMOB_REWARD_TYPE::x2),
                      {79, -82, 148, 60}, kGreen, Tr("OfflineClaimTriple")));
}

// Dark, because the tripled amount is written in yellow.
void AddReceipt(Object& parent, NonConnectReward& reward) {
  Object& board = AddSlab(parent, "OfflineReceipt", kReceipt, Framed(kPlum, 26, 4)).object();
  board.Hide();
  board.Add<SpringUp>();
  AddSprite(board, "Can", {-160, 0, 112, 112}, "icons/full_can");
  reward.messageBoardTxt = AddText(board, "Text", {54, 0, 316, 150}, Light(25));
  reward.messageBoard = board.Add<ActiveFalse>(kReceiptSeconds);
}

}  // namespace

bool OfflineRewardInSky() {
  const NonConnectReward& reward = *Game().ad_admob->m_NonConnectReward;
  return reward.rewardSet->IsShown() || reward.messageBoard->IsShown();
}

void BuildOfflineReward(Stage& stage) {
  auto& reward = stage.managers.AddChild("NonConnectReward").Add<NonConnectReward>();
  auto& bonuses = stage.managers.AddChild("Bonuses").Add<Ad_Admob>();
  bonuses.m_NonConnectReward = reward;
  Game().ad_admob = bonuses;

  AddOffer(stage.offers, reward, bonuses);
  AddReceipt(stage.offers, reward);
}

}  // namespace drovik
