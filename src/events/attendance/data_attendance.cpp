/*
 * Loads, saves and advances the attendance progress, writing each stamp or reset to the store at
 * once.
 */
#include "events/attendance/data_attendance.h"

#include <algorithm>

#include "core/time/stored_date.h"
#include "core/time/timer_manager.h"
#include "platform/engine/services.h"
#include "platform/ports/device.h"

namespace drovik {

void DataAttendance::Load() {
  // The clamp keeps a damaged count within the card.
  attendanceDay = std::clamp(SecondStore().GetInt("attendanceDay"), 0, kDays);
  // With no readable date, yesterday stands in, so that a new player need not wait a day for the
  // first box.
  const DateTime yesterday = Host().device.Now().AddDays(-1).Date();
  saveTime = ParseStoredDate(SecondStore().GetString("saveTime")).value_or(yesterday);
}

void DataAttendance::Save() const {
  SecondStore().SetInt("attendanceDay", attendanceDay);
  SecondStore().SetString("saveTime", saveTime.ToDayText());
  SecondStore().Flush();
}

void DataAttendance::Attendance() {
  saveTime = Timers().m_ServerTime;
  ++attendanceDay;
  Save();
}

void DataAttendance::ResetAttendance() {
  if (attendanceDay >= kDays) attendanceDay = 0;
  Save();
}

}  // namespace drovik
