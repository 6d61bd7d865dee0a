/*
 * Swaps the category popup between panels. CategoryOpen shows the window, hides the previous
 * panel, shows the new one and lets SetCategory dress it with size, title, bonus line and running
 * price texts. OnClickPopupfalse hides it all and stops those texts, and OnStart uses it to begin
 * with everything closed.
 */
#include "core/ui/menu_popup.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/antiques/data_antique.h"
#include "income/assets/total_asset.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "remodel/panel_selector.h"

namespace drovik {
namespace {

using enum eMainMenu;

constexpr int kRemodelingTab = 1;

struct Title {
  eMainMenu entry;
  std::string_view term;
};

constexpr Title kTitles[] = {
    {m_Drovik, "U13"},
    {m_Alba, "U14"},
    {m_Building, "U15"},
    {m_Picture, "U16"},
    {m_AlbaHappy, "U152"},
    {m_Mna, "U18"},
    {m_City, "U21"},
    {m_Planet, "U267"},
    {m_CrazyMan, "P278"},
    {b_Card, "U26"},
    {m_Training, "AlbaTraining"},
    {m_Remodeling, "Remodeling"},
    {m_AntiqueJar, "AntiqueJar"},
};

std::string Bonus(eAntique antique) {
  return ToText(Game().d_Antique.CurrentValue(antique));
}

// Empty for categories without a bonus, which clears the line that the previous one left.
std::string BuffLine(eMainMenu label) {
  if (label == m_Alba) {
    return Replace(Replace(Tr("(AntiqueAlbaBuff)"), "@", Bonus(eAntique::Clock)), "#",
                   Bonus(eAntique::Pipe));
  }
  if (label == m_City) return Replace(Tr("(AntiqueBuff)"), "@", Bonus(eAntique::Turntable));
  return {};
}

void StartPriceTexts(eMainMenu label) {
  TotalAsset& assets = *Game().totalAsset;
  // The remodelling panel has a tab that leads to the buildings.
  if (label == m_Building || label == m_Remodeling) {
    assets.StartTextUpdate(assets.Cor_LandPriceText());
  }
  if (label == m_Picture) assets.StartTextUpdate(assets.Cor_PicturePriceText());
  if (label == m_AlbaHappy) assets.StartTextUpdate(assets.Cor_Alba20PriceText());
  if (label == m_Mna) assets.StartTextUpdate(assets.Cor_MnaPriceText());
}

}  // namespace

void MenuPopup::OnStart() {
  OnClickPopupfalse();
  CheckDungeonLock();
}

void MenuPopup::HidePanels() {
  for (const Wire<Object>& panel : panels) panel->Hide();
  realEstatePanelSelector->Hide();
}

void MenuPopup::CategoryOpen(eMainMenu label) {
  Show();
  HidePanels();
  // The entry's value is the index, so callers must pass 0 to 13, as MainMenu does.
  panels[static_cast<int>(label)]->Show();
  // HidePanels has just hidden the tabs too, so the two categories that share them bring them
  // back.
  realEstatePanelSelector->SetShown(label == m_Building || label == m_Remodeling);
  SetCategory(label);
}

void MenuPopup::SetCategory(eMainMenu label) {
  object().size = label == m_Drovik ? halfRectSize : fullRectSize;
  const Title* title = std::ranges::find(kTitles, label, &Title::entry);
  // An entry without a title, such as m_Shop, changes only the size.
  if (title == std::end(kTitles)) return;
  SetCategory(Tr(title->term));
  buffTxt->SetText(BuffLine(label));
  StartPriceTexts(label);
  if (label == m_Remodeling) realEstatePanelSelector->SelectPanel(kRemodelingTab);
}

void MenuPopup::SetCategory(std::string title) {
  subjectTxt->SetText(std::move(title));
}

void MenuPopup::OnClickPopupfalse() {
  Game().totalAsset->SetCurrent();
  // Ends whatever StartPriceTexts began, since those texts are run by TotalAsset and not by this
  // popup.
  Game().totalAsset->StopTextUpdate();
  HidePanels();
  Hide();
}

void MenuPopup::CheckDungeonLock() {
  // At 499 the lock is shown; at 500 it goes, but only when this is called again after the count
  // has changed.
  obj_richTowerLock->SetShown(GameSave().ceocount < kDungeonLevel);
}

}  // namespace drovik
