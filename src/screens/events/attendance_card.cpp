/*
 * Builds the attendance window, with a box for each day, and the toast that goes with it.
 * BuildAttendance registers the window with Messages and puts Attendance on it; AddDay then fills
 * that day's entry in the card's arrays, counting from 0. In a box the due mark lies under the
 * prize and the stamp over it, and both start hidden.
 */
#include "core/ui/camera_shake.h"
#include "core/ui/messages.h"
#include "events/attendance/attendance.h"
#include "platform/engine/animator.h"
#include "platform/engine/curve.h"
#include "platform/engine/services.h"
#include "platform/text/localization.h"
#include "screens/events/events.h"
#include "screens/events/showcase.h"
#include "screens/kit/motion.h"
#include "screens/kit/panels.h"
#include "screens/stage.h"

namespace drovik {
namespace {

using namespace kit;
using enum Attendance::eRewardType;

// Two rows of three, and the last day across the foot.
Rect PlaceOf(int day) {
  // Must be tested first: by the sums below, day 6 would land in a third row at the left, at
  // (-172, -198).
  if (Attendance::RewardOf(day) == all) return {0, -192, 504, 160};
  // Day 5, for example, is in row 1, column 2, which gives x 172 and y 178 - 188 = -10.
  const int row = day / 3;
  return {172 * static_cast<float>(day % 3 - 1), 178 - 188 * static_cast<float>(row), 160, 176};
}

Object& AddDueMark(Object& box) {
  Object& mark = AddHidden(box, "Due", box.box().Inset(5));
  mark.Add<Image>(Flat(kGold, 12));
  // Pulses between 0.3 and 0.9, so a visible mark never fades out completely.
  AddLoop(mark, 1.2f, [&mark](float t) { mark.alpha = 0.6f + 0.3f * Wave(t); });
  return mark;
}

Object& AddStamp(Object& box, float tilt) {
  Object& stamp = AddHidden(box, "Stamp", box.box().Inset(3));
  stamp.Add<Image>(Flat(kPaper.WithAlpha(0.6f), 13));
  Object& seal = AddSprite(stamp, "Seal", {0, -2, 112, 112}, "events/stamp").object();
  seal.rotation = tilt;
  // Falls from 2.6 times its size to normal while fading in; at t = 1 it is at rest and fully
  // opaque.
  const auto land = [&seal](float t) {
    seal.scale = Lerp({2.6f, 2.6f}, {1, 1}, Eased(Ease::In, t));
    seal.alpha = t;
  };
  auto& animator = stamp.Add<Animator>();
  // Holds the landed pose whatever the progress, so a stamp in this state shows without falling.
  // It captures land by copy, because the local is gone once this function returns.
  animator.AddState({.name = "Rest", .pose = [land](float) { land(1); }});
  animator.AddState({.name = "Land", .seconds = 0.16f, .pose = land});
  animator.AddTrigger("Check", "Land");
  return stamp;
}

void AddDay(Object& panel, Attendance& card, int day) {
  Object& box = AddHotspot(panel, OPERATION(card, ClickAttendance, day), PlaceOf(day)).object();
  box.Add<Image>(Framed(kWhite));
  card.dueMarks[day] = AddDueMark(box);
  Object& tab = AddSlab(box, "Tab", {0, box.size.y / 2 - 22, 112, 28}, Flat(kPlum, 14)).object();
  // Days count from 0 in the code and from 1 on the tab.
  AddText(tab, "Day", tab.box().Inset(1), Light(20),
          WithParameters(Tr("Attendance_Day"), {{"Day", std::to_string(day + 1)}}));

  const Attendance::eRewardType reward = Attendance::RewardOf(day);
  if (reward == all) {
    AddFloating(box, {-172, -6, 128, 128}, "events/prize_crowned_mana");
    AddFloating(box, {172, -6, 124, 124}, "events/prize_mana10", 0.5f);
    card.rewardTxt[day] = AddText(box, "Reward", {0, -18, 216, 84}, Dark(26));
  } else {
    // Any reward other than mana gets the golden mana picture here, so a new kind would need a
    // case of its own.
    AddSprite(box, "Prize", {0, 2, 92, 92},
              reward == mana ? "events/prize_mana5" : "events/prize_golden_mana");
    card.rewardTxt[day] = AddText(box, "Reward", {0, -64, 146, 28}, Dark(20));
  }
  card.m_BtnHides[day] = AddStamp(box, day % 2 == 0 ? 12.0f : -9.0f);
}

}  // namespace

void BuildAttendance(Stage& stage) {
  Object& window = AddHidden(stage.windows, "Attendance");
  stage.windows.Get<Messages>()->obj_AttendancePopup = window;
  auto& card = window.Add<Attendance>();

  const Popup popup = AddPopup(window, {550, 660}, Tr("Attendance_Title"));
  // The shake is on the panel, so the rest of the window stays still.
  card.shake = popup.panel.Add<CameraShake>();
  Clicky(popup.AddClose(OPERATION(card, CloseAttendancePopup)));
  for (int day = 0; day < DataAttendance::kDays; ++day) AddDay(popup.panel, card, day);
  card.hintTxt = AddText(popup.panel, "Hint", {0, -298, 490, 36}, Soft(23));

  // Dark, so that both the blue and the yellow words read.
  card.notice = AddToast(stage.overlay, "AttendanceNotice", {0, 170, 450, 130}, kInk);
  // The toast hangs on the overlay, not in the window, so closing the window does not hide it. The
  // text takes its size from the toast's box and so must come after it.
  card.noticeTxt = AddText(*card.notice, "Message", card.notice->box().Inset(14), Light(32));
}

}  // namespace drovik
