/*
 * Shows the attendance card, stamps the box that is due and pays its reward. Opening the card
 * first renews a full one, then draws the stamps and labels. A click passes through the day check,
 * the saved progress, the redraw, the payment and the stamp effect in that order, and closing the
 * card announces what was stamped since it opened.
 */
#include "events/attendance/attendance.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time/timer_manager.h"
#include "core/ui/camera_shake.h"
#include "platform/engine/animator.h"
#include "platform/engine/services.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using enum Attendance::eRewardType;

constexpr int kMana = 15;
constexpr int kGoldenMana = 3;
constexpr int kLastMana = 30;
constexpr int kLastGoldenMana = 9;
// A box pays three times what its label says.
constexpr int kLabelDivisor = 3;

constexpr float kShakeSeconds = 0.7f;
constexpr float kShakeAmount = 3;
constexpr float kNoticeSeconds = 2;

bool HasDayPassed() {
  // The wait runs from the saved moment. After a stamp at 20:00 it ends at 20:00 the next day, but
  // once reloaded from the store, which keeps only the date, it ends at midnight.
  return Game().d_Attendance.saveTime.AddDays(1) <= Timers().m_ServerTime;
}

void CheckAttendanceReset() {
  DataAttendance& data = Game().d_Attendance;
  // A full card stays on view until the day has passed. The reset leaves saveTime alone, so the
  // new card's first box is due at once.
  if (data.attendanceDay >= DataAttendance::kDays && HasDayPassed()) data.ResetAttendance();
}

std::string Label(std::string_view term, int amount) {
  // Whole division: 15 becomes 5 and 9 becomes 3. Amounts should stay multiples of the divisor, or
  // the label rounds down.
  return Replace(Tr(term), "#", std::to_string(amount / kLabelDivisor));
}

std::string LabelOf(Attendance::eRewardType type) {
  if (type == mana) return Label("U219", kMana);
  if (type == goldmana) return Label("U243", kGoldenMana);
  return Label("U243", kLastGoldenMana) + "\n" + Label("U219", kLastMana);
}

// The words before the amount are coloured.
std::string Gain(std::string_view color, std::string_view term, std::string_view slot, int amount) {
  // The slot is replaced by the closing tag and the amount, so a term without that slot would
  // leave the colour open.
  return "<color=" + std::string(color) + ">" + Replace(Tr(term), slot, Key("</color>", amount));
}

}  // namespace

Attendance::eRewardType Attendance::RewardOf(int day) {
  // Tested first because the last day, 6, is even and would otherwise pay plain mana.
  if (day == DataAttendance::kDays - 1) return all;
  return day % 2 == 0 ? mana : goldmana;
}

// Here `index` is the amount to print; the last day's text ignores it and uses the constants.
std::string Attendance::SetRewardTxt(eRewardType type, int index) {
  if (type == mana) return Gain("blue", "P293", "{  }", index);
  if (type == goldmana) return Gain("yellow", "P337", "{  }", index);
  if (type == all) {
    return Gain("blue", "U219", "#", kLastMana) + Gain("yellow", "P337", "{  }", kLastGoldenMana);
  }
  return {};
}

void Attendance::OnEnable() {
  isStamp = false;
  CheckAttendanceReset();
  CheckBtnHide();
  for (int day = 0; day < DataAttendance::kDays; ++day) {
    rewardTxt[day]->SetText(LabelOf(RewardOf(day)));
  }
}

void Attendance::CheckBtnHide() {
  const int next = Game().d_Attendance.attendanceDay;
  for (int day = 0; day < DataAttendance::kDays; ++day) {
    // On a full card `next` is 7, so all boxes are stamped and none is marked as due.
    m_BtnHides[day]->SetShown(day < next);
    dueMarks[day]->SetShown(day == next && HasDayPassed());
  }
  hintTxt->SetText(Tr(HasDayPassed() ? "Attendance_Due" : "Attendance_Wait"));
}

void Attendance::ClickAttendance(int day) {
  DataAttendance& data = Game().d_Attendance;
  if (day != data.attendanceDay || !HasDayPassed()) return;
  // Moves saveTime to now, which makes a repeated click fail the check above. The redraw that
  // follows shows the stamp object before Stamp triggers its animator.
  data.Attendance();
  CheckBtnHide();
  Reward(day);
  Stamp(day);
  isStamp = true;
}

void Attendance::Reward(int day) {
  Click& wallet = *Game().click;
  type = RewardOf(day);
  if (type == mana) {
    reward = kMana;
    wallet.AddCash(reward);
  } else if (type == goldmana) {
    reward = kGoldenMana;
    wallet.AddCashsuper(reward);
  } else {
    // `reward` keeps its old value here, as one number cannot hold both amounts.
    wallet.AddCash(kLastMana);
    wallet.AddCashsuper(kLastGoldenMana);
  }
}

void Attendance::Stamp(int day) {
  PlayEffect("Stamp");
  m_BtnHides[day]->Get<Animator>()->SetTrigger("Check");
  shake->PlayShake(kShakeSeconds, kShakeAmount);
}

void Attendance::CloseAttendancePopup() {
  if (isStamp) {
    noticeTxt->SetText(Colored(Tr("P296"), "yellow") + "\n" + SetRewardTxt(type, reward));
    notice->Show();
    CallAfter(kNoticeSeconds, [this] { NoticeFalse(); });
  }
  Hide();
}

}  // namespace drovik
