#pragma once

#include <array>

#include "platform/engine/component.h"

namespace drovik {

class Button;
class Image;
class Text;

// One worker's row of coupons, which give one, two or three levels for nothing.
class LvUpCoupon final : public Component {
 public:
  static constexpr int kWorkers = 11;  // the later ones have no coupons
  static constexpr int kKinds = 3;

  explicit LvUpCoupon(int alba) : idx(alba) {}

  Wire<Text> btnName;
  Wire<Image> btnImage;
  std::array<Wire<Button>, kKinds> lvUpBtn;

  void OnClick1Up() { AlbaLvUp(1, 0); }
  void OnClick2Up() { AlbaLvUp(2, 1); }
  void OnClick3Up() { AlbaLvUp(3, 2); }
  // Does nothing unless the worker is hired and a coupon of kind `slotIdx` is held.
  void AlbaLvUp(int addLv, int slotIdx);
  void ChkScreen();

 private:
  void OnEnable() override { ChkScreen(); }

  int idx;
};

}  // namespace drovik
