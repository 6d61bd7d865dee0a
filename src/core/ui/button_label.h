#pragma once

#include "core/sound_manager.h"
#include "core/ui/main_menu.h"
#include "platform/widgets/button.h"

namespace drovik {

// Makes the button of its object one entry of the main menu.
class ButtonLabel final : public Component {
 public:
  ButtonLabel(MainMenu& main_menu, eMainMenu entry) : _mainMenu(main_menu), _myMenu(entry) {}

  void OnClickButton() {
    PlayEffect("ButtonClick");
    _mainMenu->OnClickMainMenuBtn(_myMenu);
  }

 private:
  void OnStart() override {
    object().Get<Button>()->clicked.Add(*this, [this] { OnClickButton(); });
  }

  Ref<MainMenu> _mainMenu;
  eMainMenu _myMenu;
};

}  // namespace drovik
