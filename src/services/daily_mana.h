#pragma once

#include <array>

#include "platform/engine/component.h"

namespace drovik {

class Button;
class DailyPopup;
class Text;

// The main screen's gift: a random amount of mana, ten minutes apart and at most thirty a day.
class DailyMana final : public Component {
 public:
  static constexpr int MAX_COUNT = 30;
  static constexpr float TEN_MINUTE = 600;

  struct Gift {
    int percent;
    int amount;
    bool golden;
  };
  static constexpr std::array<Gift, 8> kGifts{{
      {20, 1, false},
      {40, 2, false},
      {15, 3, false},
      {8, 4, false},
      {7, 5, false},
      {7, 1, true},
      {2, 2, true},
      {1, 3, true},
  }};
  // The gift for a roll from 1 to 100.
  static const Gift& GiftOf(int roll);

  Wire<DailyPopup> dailyPopup;
  Wire<Button> button;     // on the main screen
  Wire<Button> rewardBtn;  // in the popup
  Wire<Text> timerTxt;
  Wire<Object> notice;
  // Tells what the gift was.
  Wire<Object> msgPopup;
  Wire<Text> noticeTxt;

  // These two do nothing once the day's gifts are spent.
  void OnClickPopup(bool ison);
  void PlayReward();
  void Reward();
  // Pays the gift.
  void Priolity();
  void MsgFalse() { msgPopup->Hide(); }

 private:
  void OnStart() override;
  void OnTimeAwayKnown(float seconds);
  void SetCount(int count);
  void StartCountdown(float seconds);
  Routine Cor_DailyProcess();
  // Stores and shows the seconds left.
  void SetDuration(float seconds);

  int currentCount = 0;  // gifts today
  int given_in_scene_ = 0;
  float duration = 0;
};

}  // namespace drovik
