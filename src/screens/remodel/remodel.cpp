#include "screens/remodel/remodel.h"

#include "core/game_manager.h"
#include "core/ui/menu_popup.h"
#include "core/ui/notice_controller.h"
#include "income/assets/item_buy.h"
#include "income/assets/total_asset.h"
#include "platform/engine/services.h"
#include "remodel/clicker_game.h"
#include "remodel/panel_selector.h"
#include "remodel/remodeling.h"
#include "screens/income/shop_parts.h"
#include "screens/remodel/clicker_screen.h"
#include "screens/remodel/step_list.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;

// Keeps a tab gold while its panel is the one shown.
class TabLight final : public Component {
 public:
  TabLight(PanelSelector& selector, int index) : selector_(selector), index_(index) {}

 private:
  void OnLateFrame() override {
    object().Get<Image>()->slab->fill = selector_->currentPanelIndex() == index_ ? kGold : kPaper;
  }

  Ref<PanelSelector> selector_;
  int index_;
};

Object& AddTab(PanelSelector& selector, Object& panel, const char* term, Sprite icon) {
  const int index = static_cast<int>(selector.panels.size());
  selector.panels.push_back({panel, term});
  const Rect place{index == 0 ? -140.0f : 140.0f, 0, 272, kRealEstateTabs.height};
  Object& tab =
      Clicky(AddButton(selector.object(), OPERATION(selector, SelectPanel, index), place, kPaper))
          .object();
  tab.Add<TabLight>(selector, index);
  AddSprite(tab, "Icon", {-96, 2, 42, 42}, std::move(icon));
  AddText(tab, "Label", {14, 2, 170, 36}, Dark(25), Tr(term));
  return tab;
}

void BuildTabs(Stage& stage) {
  auto& popup = *stage.category_popup.Get<MenuPopup>();
  auto& selector =
      AddHidden(stage.category_popup, "RealEstateTabs", kRealEstateTabs).Add<PanelSelector>();
  popup.realEstatePanelSelector = selector;
  selector.title = *popup.subjectTxt;
  AddTab(selector, PanelOf(stage, eMainMenu::m_Building), "U15", "icons/menu_buildings");
  Object& tab =
      AddTab(selector, PanelOf(stage, eMainMenu::m_Remodeling), "Remodeling", "icons/menu_remodel");
  stage.managers.GetAll<NoticeController>().front()->remodelingMarks.emplace_back(
      AddNoticeMark(tab, {116, 2}));
}

}  // namespace

void BuildRemodeling(Stage& stage) {
  BuildTabs(stage);

  auto& steps = PanelOf(stage, eMainMenu::m_Remodeling).Add<Remodeling>();
  auto& clicker = AddHidden(stage.side_game, "ClickerGame", kScreen).Add<ClickerGame>();
  Game().remodeling = clicker;
  steps._clickerGame = clicker;
  clicker._remodelingPanel = steps;
  clicker._landPanel = *Game().totalAsset->itemBuy;
  steps.img_step = clicker._landPanel->iconSprite_step;
  clicker.FollowTicker(*Game().cooltimeMgr);

  // Each a step of its own, for the host to spread.
  stage.Then([&steps](Stage&) { BuildStepList(steps); });
  stage.Then([&clicker](Stage&) { BuildClickerScreen(clicker); });
}

}  // namespace drovik
