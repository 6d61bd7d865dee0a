#pragma once

#include <array>
#include <string>

#include "events/attendance/data_attendance.h"
#include "platform/engine/component.h"

namespace drovik {

class CameraShake;
class Text;

// The attendance card: seven boxes, of which the next can be stamped for a reward once a day has
// passed by the server's clock. Missed days do not restart it.
class Attendance final : public Component {
 public:
  enum class eRewardType { none = -1, mana, goldmana, all };
  template <typename T>
  using PerDay = std::array<T, DataAttendance::kDays>;

  // The stamps. Each has an animator with the trigger "Check".
  PerDay<Wire<Object>> m_BtnHides;
  // Points out the box that can be stamped now.
  PerDay<Wire<Object>> dueMarks;
  PerDay<Wire<Text>> rewardTxt;
  Wire<Text> hintTxt;
  Wire<CameraShake> shake;
  // Tells of the reward after the card has closed.
  Wire<Object> notice;
  Wire<Text> noticeTxt;

  static eRewardType RewardOf(int day);
  static std::string SetRewardTxt(eRewardType type, int index);

  // `day` counts from 0.
  void ClickAttendance(int day);
  void CloseAttendancePopup();

 private:
  void OnEnable() override;

  void CheckBtnHide();
  void Reward(int day);
  void Stamp(int day);
  void NoticeFalse() { notice->Hide(); }

  // Of the last stamp.
  eRewardType type = eRewardType::none;
  int reward = 0;
  bool isStamp = false;  // since it was opened
};

}  // namespace drovik
