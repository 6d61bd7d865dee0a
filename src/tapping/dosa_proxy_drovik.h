#pragma once

#include <array>

#include "platform/engine/component.h"

namespace drovik {

class Button;
class DosaController;
class Text;

// The proxy earner's panel: hiring him for gold, and his three lines of upgrades for mana.
class Dosa_ProxyDrovik final : public Component {
 public:
  // The rate, the play period and the cool-down.
  static constexpr int kLines = 3;

  Wire<DosaController> dosaController;
  Wire<Object> DisableBtn, obj_lock;  // shown until he is hired
  Wire<Object> EnableBtn;             // shown afterwards
  Wire<Button> activeBtn;
  std::array<Wire<Button>, kLines> UpgradeBtns;
  std::array<Wire<Text>, kLines> itemTxt, costTxt;
  Wire<Text> coolTimeTxt, costUnlockTxt, txt_des;

  void Init();
  void UnlockProxyDrovik();
  // One more level of line 1, 2 or 3.
  void BuyItem(int line);
  void PlayDosa();
  void SetTimerTxt(int seconds);
  // He is ready.
  void SetTimerTxt();
  void UpdateScreen();

 private:
  void OnStart() override { Init(); }
  void OnEnable() override { StartRoutine(UpdateFunc()); }
  Routine UpdateFunc();
};

}  // namespace drovik
