#pragma once

#include <array>

#include "core/config.h"
#include "platform/widgets/image.h"

namespace drovik {

class AntiqueEnforce;
class AntiqueSlot;
class Button;
class Text;

// The antique jar's panel. The player breaks a jar for one antique or eleven, paying mana, or for
// one free antique every ten minutes; a popup shows the jar breaking and what was inside.
class AntiqueManager final : public Component {
 public:
  static constexpr int kBigDraw = 11;
  static constexpr int COST1 = 3;
  static constexpr int COST11 = 30;

  std::array<Sprite, Config::ANTIQUE_CNT> iconSprites;
  std::array<Wire<AntiqueEnforce>, Config::ANTIQUE_CNT> slots;
  Wire<Button> btn_drawAd;
  Wire<Text> txt_adCooltime;
  Wire<Object> obj_adIcon;  // shown while the free draw is ready

  Wire<Object> popup;
  std::array<Wire<AntiqueSlot>, kBigDraw> popupSlots;
  Wire<Object> img_jar, img_brokenJar;
  Wire<Image> img_white;
  Wire<Object> btns, btn_draw1OnPopup, btn_draw11OnPopup;

  void OnDrawWithAdButtonClick();
  void OnDraw1ButtonClick() { DrawForMana(1, COST1); }
  void OnDraw11ButtonClick() { DrawForMana(kBigDraw, COST11); }
  void OnClickCloseButton();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void DrawForMana(int count, int price);
  void DrawWithAd();
  void Draw(int count);
  Routine PopupAnimationRoutine(int count);
  void ActiveDrawButtonsOnPopup();
  Routine UpdateCooltimeTextRoutine();
  void UpdateCooltimeText();

  bool isDrawing = false;
  TaskHandle animation_;
};

}  // namespace drovik
