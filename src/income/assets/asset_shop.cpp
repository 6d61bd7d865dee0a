#include "income/assets/asset_shop.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "income/assets/asset_category.h"
#include "income/assets/total_asset.h"
#include "income/shop_texts.h"
#include "platform/engine/services.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace drovik {

AssetShop::AssetShop(Portfolio& portfolio)
    : rowImgs(static_cast<std::size_t>(portfolio.size())), portfolio_(portfolio) {}

void AssetShop::Restore() {
  portfolio_.Restore();
  for (int i = 0; i < portfolio_.size(); ++i) {
    if (portfolio_.Owns(i)) ShowOwned(i);
  }
}

void AssetShop::OnEnable() {
  if (!Game().totalAsset->isInit) return;
  StartRoutine(Cor_PriceText());
  StartRoutine(Cor_UpdateScreen());
}

bool AssetShop::Buy(int index) {
  const bool bought = portfolio_.Buy(index);
  portfolio_.UpdateNotice();
  if (!bought) return false;
  // The ticker would write the count up to a second after the wallet, and a game killed between
  // them would lose the gold and the asset both.
  (GameSave().*portfolio_.category().save_counts)();
  Game().totalAsset->SaveWithWallet();
  PlayEffect("Upgrade");
  ShowOwned(index);
  UpdateTints();
  Game().totalAsset->SetCurrent();
  return true;
}

Routine AssetShop::Cor_PriceText() {
  while (true) {
    totalTxt->SetText(Summary());
    co_await Wait(Config::WFS_1);
  }
}

Routine AssetShop::Cor_UpdateScreen() {
  while (true) {
    UpdateTints();
    co_await Wait(Config::WFS_1);
  }
}

std::string AssetShop::Summary() const {
  const AssetCategory& category = portfolio_.category();
  const float paid = portfolio_.Paid();
  const float worth = portfolio_.Worth();
  const auto line = [](std::string_view term, float gold) {
    return Tr(term) + " : " + PriceText(gold);
  };
  return line(category.paid_term, paid) + "\n" + Colored(line("P258", worth), "#00FF3B") + "\n" +
         Colored("<size=15>" + AntiqueBuffText(category.antique) + "</size>", "red") + "\n" +
         Colored(line("P259", worth - paid), "yellow");
}

void AssetShop::UpdateTints() {
  for (int i = 0; i < portfolio_.size(); ++i) {
    rowImgs[i]->color = portfolio_.Owns(i) ? kWhite : RowTint(portfolio_.Price(i));
  }
}

}  // namespace drovik
