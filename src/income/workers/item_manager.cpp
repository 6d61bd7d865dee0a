/*
 * Sells worker levels for gold and keeps the shop rows up to date. PurchaseAlba takes the payment,
 * raises the level, saves and redraws. A repeating routine refreshes only the row tints, while
 * InitName redraws names, prices and milestone marks on opening and after a purchase attempt.
 * ShowProgress and AnnounceLevel read the level from the save, so it must already have been raised
 * when they are called.
 */
#include "income/workers/item_manager.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/messages.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"
#include "income/alba_data.h"
#include "income/assets/alba20.h"
#include "income/assets/total_asset.h"
#include "income/purchase_check.h"
#include "income/shop_texts.h"
#include "income/training/alba_training.h"
#include "platform/text/localization.h"
#include "platform/text/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/alba20_msg.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr float kTrainingMessageSeconds = 2.5f;

}  // namespace

void ItemManager::OnEnable() {
  StartRoutine(UpdateFunc());
  // Coupons may have raised levels since the shop was last open.
  InitName();
}

void ItemManager::OnFrame() {
  GameSave().SaveAlba();
}

// Polls the tints alone; the texts change with the levels and are left to InitName.
Routine ItemManager::UpdateFunc() {
  while (true) {
    UpdateScreen();
    co_await Wait(Config::WFS_05);
  }
}

void ItemManager::PurchaseAlba(int albaIndex) {
  Save& save = GameSave();
  // The price is read before the level rises, so the player pays for the level being bought. If
  // SpendGold refuses, neither the level nor the wallet is saved, but the row is still redrawn.
  if (Game().click->SpendGold(save.AlbaCosts(albaIndex))) {
    save.AlbaLvUp(albaIndex);
    // With the payment, as TotalAsset::SaveWithWallet explains.
    save.SaveAlba();
    Game().click->SaveWallet();
    PlayEffect("Upgrade");
  }
  UpdateScreen();
  InitName();
  save.UpdateAlbaCost();
}

// The thresholds are compared with >=, so one call brings out all that the level has earned. A
// worker taken from level 9 to 12 by a coupon still uncovers the next row, which opens at 10.
void ItemManager::ShowProgress(int alba) {
  const int level = GameSave().albaLevels[alba];
  if (level <= 0) return;

  TotalAsset& assets = *Game().totalAsset;
  albaObjects[alba]->Show();
  assets.albas[alba]->isPurchase = true;
  Game().card->albaSmallCards[alba]->Show();
  // Lock i covers the row of worker i + 1, so there is one lock fewer than workers and the last
  // worker must not index the array.
  if (level >= Save::kNextAlbaLevel && alba < std::ssize(albaLocks)) albaLocks[alba].cover->Hide();
  if (level >= Save::kAlba20Level) {
    assets.alba20->alba20Rocks[alba]->Hide();
    Game().card->alba20SmallCards[alba]->Show();
  }
}

// Compares for equality, unlike ShowProgress: it speaks only for the exact level at which the
// worker now stands, and says nothing at levels between milestones.
void ItemManager::AnnounceLevel(int alba) const {
  const int level = GameSave().albaLevels[alba];
  if (level == 1) {
    Game().ObjMgr().ShowCardMessage(CardList::ALBAS(alba));
    FBAnalytics::SendEvent(Key("AlbaPurchase_", alba + 1));
  } else if (level == Save::kKaksungLevel) {
    Game().alba20Msg->Show();
  } else if (level == Save::kTrainingLevel && alba < AlbaTraining::kSlots) {
    // UnLock indexes the training slots, so the kSlots test in the condition is needed for the
    // later workers. The slot lifts its cover by reading the same saved level.
    Game().albaTraining->UnLock(alba);
    Messages::Instance()->ShowDefaultMessage(
        Replace(Tr("TrainingLockReleasedMsg"), "@", AlbaTerm("Alba", alba)),
        kTrainingMessageSeconds);
  } else if (level == Save::kAlba20Level) {
    Game().ObjMgr().ShowCardMessage(CardList::ALBA_GOMINS(alba));
    FBAnalytics::SendEvent(Key("Alba30Lv_", alba + 1));
  }
}

void ItemManager::InitCost() {
  const Save& save = GameSave();
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    // The first line is the price of the next level, and the second sets the present income beside
    // the income after it.
    costInfos[i]->SetText(
        PriceText(save.AlbaCosts(i)) + "\n" +
        IncomeStepText(incomeStyle, save.AlbaTicValue(i), save.NextAlbaTicValue(i)));
  }
}

void ItemManager::InitName() {
  InitCost();
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    const int level = GameSave().albaLevels[i];
    levelInfos[i]->SetText(LevelText(AlbaData::ALBA_NAMES(i), level));
    albalLvCheck[i].CheckLv(i, level);
  }
}

void ItemManager::UpdateScreen() {
  for (int i = 0; i < Config::ALBA_CNT; ++i) {
    albaBarImgs[i]->color = RowTint(GameSave().AlbaCosts(i));
  }
}

void ItemManager::SetLocalize() {
  // Lock 0 shows the name of worker 1 and names worker 0 in its condition, hence the two different
  // indices.
  for (int i = 0; i < std::ssize(albaLocks); ++i) {
    albaLocks[i].name->SetText(AlbaData::ALBA_NAMES(i + 1));
    albaLocks[i].condition->SetText(
        WithParameters(Tr("AlbaLock"), {{"Next", AlbaData::ALBA_NAMES(i)}}));
  }
}

}  // namespace drovik
