#pragma once

#include <array>
#include <string>

#include "platform/engine/component.h"

namespace drovik {

class Button;
class Text;

// What the goblin's bet and his level-up prize share: the player picks one of three cans, it
// shakes, and then the cans open one by one, the picked one last. Cans are numbered from 1.
class ThreeCanPopup : public Component {
 public:
  static constexpr int kCanCount = 3;

  // Each has an image, and an animator with the boolean "isShake".
  std::array<Wire<Button>, kCanCount> goldCan;
  // Where each can's content is spawned, and the marker of the picked can. They begin hidden.
  std::array<Wire<Object>, kCanCount> resultImg, arrow;
  Wire<Text> resultMsg;
  Wire<Button> closeBtn;

  // Only the first pick counts.
  void OnClickCan(int idx);
  // The goblin's countdown starts again.
  void OnClickClose();

 protected:
  // Names from PrefebList.
  struct Contents {
    std::string prize;
    std::array<std::string, kCanCount - 1> decoys;
  };

  virtual void OnPick() {}
  // When the shaking ends.
  virtual Contents DrawContents() = 0;
  // When all cans are open: grants the prize and tells the player.
  virtual void EndOpenCan() = 0;

 private:
  Routine OpenCans();
  void OpenCan(int can, const std::string& content);

  int selectedCan = 0;
};

}  // namespace drovik
