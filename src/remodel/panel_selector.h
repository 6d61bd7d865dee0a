#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace drovik {

class Text;

// Tabs: shows one of several panels, under that panel's title. It opens on the first.
class PanelSelector final : public Component {
 public:
  struct Panel {
    Ref<Object> object;
    std::string titleStringKey;
  };

  std::vector<Panel> panels;
  Wire<Text> title;

  void SelectPanel(int panelIndex);
  int currentPanelIndex() const { return current_; }

 private:
  void OnEnable() override { SelectPanel(0); }

  int current_ = 0;
};

}  // namespace drovik
