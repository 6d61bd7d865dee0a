#pragma once

#include <array>

#include "core/config.h"
#include "platform/widgets/image.h"

namespace drovik {

// Dresses a figure of Drovik. Each outfit has two frames, which his animation calls for in turn.
class Cloth final : public Component {
 public:
  std::array<Sprite, Config::OTJANG_CNT> _clothSpr1, _clothSpr2;
  Wire<Image> _bodyImage;

  void SetClothNum(int index) {
    _clothNum = index;
    ChangeImage1();
  }
  void ChangeImage1() { _bodyImage->SetSprite(_clothSpr1[_clothNum]); }
  void ChangeImage2() { _bodyImage->SetSprite(_clothSpr2[_clothNum]); }

 private:
  int _clothNum = 0;
};

}  // namespace drovik
