/*
 * Hides the panel being left, shows the chosen one and sets its translated title.
 */
#include "remodel/panel_selector.h"

#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {

void PanelSelector::SelectPanel(int panelIndex) {
  // Selecting the open panel again must not hide it first. The index is not range-checked.
  if (panelIndex != current_) panels[current_].object->Hide();
  current_ = panelIndex;
  panels[current_].object->Show();
  title->SetText(Tr(panels[current_].titleStringKey));
}

}  // namespace drovik
