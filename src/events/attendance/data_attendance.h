#pragma once

#include "platform/text/date_time.h"

namespace drovik {

// The progress of the seven-day attendance card.
class DataAttendance final {
 public:
  static constexpr int kDays = 7;

  // When the last box was stamped. The store keeps only the date.
  DateTime saveTime;
  // The boxes stamped, from 0 to kDays; also the index of the next one.
  int attendanceDay = 0;

  void Load();
  void Save() const;
  // Stamps the next box, at the server's time.
  void Attendance();
  // Starts a new card if this one is full.
  void ResetAttendance();
};

}  // namespace drovik
