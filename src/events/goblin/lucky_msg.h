#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Button;

// Offers the can bet after a lucky run of the goblin, and closes by itself if it is ignored.
class LuckyMsg final : public Component {
 public:
  static constexpr float kSeconds = 10;

  Wire<Button> manaBtn;

  void OnClickUseMana();
  // The bet as a bonus reward.
  void OnClickViewAD();
  // Declines the bet; the goblin's countdown starts again.
  void OnClickClose();

 private:
  void OnCreate() override;
  void OnFinishedAds() { Bet(); }
  void Bet();
  void EndMsg() { object().Destroy(); }
};

}  // namespace drovik
