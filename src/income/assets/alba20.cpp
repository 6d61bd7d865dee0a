#include "income/assets/alba20.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "events/cards/card_list.h"
#include "income/alba_data.h"
#include "income/assets/artifact.h"
#include "income/assets/total_asset.h"

namespace drovik {

void Alba20::OnClickAlba20Purchase(int alba20Index) {
  if (Buy(alba20Index)) {
    FBAnalytics::SendEvent(Key("Alba30_", alba20Index + 1));
    Game().ObjMgr().ShowCardMessage(CardList::ALBA_HAPPYS(alba20Index));
  }
  GameSave().SaveAlba20();
  Game().totalAsset->SaveAssets();
}

void Alba20::ShowOwned(int index) {
  alba20Rocks[index]->Hide();
  artifact->artifactLocks[index]->Hide();
  Game().card->alba20HappySmallCards[index]->Show();
  if (index == static_cast<int>(eAlbaType::aliemGir)) ailenGirF->Show();
}

}  // namespace drovik
