#pragma once

#include <array>

#include "core/config.h"
#include "platform/widgets/image.h"

namespace drovik {

// The room: the background of the main screen.
class BG final : public Component {
 public:
  Wire<Image> _bgImage;
  std::array<Sprite, Config::BG_CNT> _bgSprites;

  // The index of the room shown.
  int bgNum() const { return _bgNum; }
  // Shows a room by its number, from 1.
  void SetBG(int number);
  // The player's choice, by index: stores it, shows it and tells its story.
  void OnClickBG(int i);

 private:
  int _bgNum = 0;
};

}  // namespace drovik
