#pragma once

#include <string>

#include "platform/engine/component.h"

namespace drovik {

class ActiveFalse;
class NoticePopup;
class Text;

// The offline reward. At the first scene start after launch it measures the time away by the
// device's clock and offers gold for that time; at every scene start it starts the ticker with the
// time away, which after a reload is none.
class NonConnectReward final : public Component {
 public:
  Wire<Object> rewardSet;  // the offer, with its two claim buttons
  Wire<Text> timeAwayTxt;
  Wire<Object> buffPet;
  Wire<Text> buffPetTxt;
  // Tells what was claimed.
  Wire<ActiveFalse> messageBoard;
  Wire<Text> messageBoardTxt;
  Wire<NoticePopup> noticePopup;

  void OnClickConnectReward();
  // Three times the gold, but without the antique's factor. Reached through Ad_Admob.
  void OnClickConnectRewardx2();

 private:
  void OnStart() override;

  void ChkNonConnectReward();
  float BaseReward() const;
  void Pay(float reward, std::string message);
  // Uses up the time away.
  void DisappearMsg() { nonConnectTime = 0; }

  double nonConnectTime = 0;  // seconds, at most a day's
};

}  // namespace drovik
