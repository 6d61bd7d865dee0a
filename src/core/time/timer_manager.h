#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/text/date_time.h"

namespace drovik {

// The keys of the stored timestamps.
namespace TimerCode {
inline constexpr std::string_view AD_1 = "adTimer";
inline constexpr std::string_view AD_2 = "adTimer2";
inline constexpr std::string_view AD_3 = "adTimer3";
inline constexpr std::string_view AD_4 = "adTimer4";
inline constexpr std::string_view CoolTime_1 = "timerCool1";
}  // namespace TimerCode

// A plain date: the day on which the day's counts began, which a new day resets. "ExitTime" cannot
// tell it, since a run may go on past midnight.
inline constexpr std::string_view COUNTED_DAY = "CountedDay";

// The game's notion of real time. It asks the time server at every scene start, and learns from
// the first answer how long the player was away and whether a new day has begun.
class TimerManager final : public Component, public Single<TimerManager> {
 public:
  TimerManager() { ClaimSlot(*this); }

  // As last fetched; it does not advance by itself.
  DateTime m_ServerTime;
  // The seconds away, and whether it is still the day on which the player left. They are 0 and
  // false until the first answer, which never comes in the first frame: see WhenTimeAwayIsKnown.
  // Only the first scene of a run comes after an absence: a reload takes no time between two
  // frames, and the time played before it is no time away.
  float intervalTime = 0;
  bool isDay = false;
  // Raised and then emptied by the next successful SetServerTime.
  Event<> finishGetServerTime;

  // Fetches the time again.
  void SetServerTime();
  // Runs `take_off` once with the seconds away: when the first answer arrives, or now if it has.
  void WhenTimeAwayIsKnown(const Entity& owner, std::function<void(float seconds)> take_off);
  // Stores the server's time now as the one from which the next absence counts. Nothing is
  // stored while the run has not heard the server.
  static void SetInterval();

  // Stamps `key` with a moment `seconds` ahead, by the clock that the player cannot set.
  static void SetTimer(std::string_view key, int seconds);
  // Stamps `key` with the device's time.
  static void SetTimer(std::string_view key);
  // The seconds until `add_seconds` after the stamp; 0 when there is none.
  static double GetTimeSpan(std::string_view key, int add_seconds = 0);

  // Sets the action that waits for CheckNetwork, unless one is waiting already.
  void AddCheckNetworkEvent(const Entity& owner, std::function<void()> action);
  // Runs the waiting action if the server answers; otherwise drops it and tells the player.
  void CheckNetwork();

 private:
  void OnCreate() override;

  static void WriteTimestamp(std::string_view key, DateTime time);

  // Fetches the time now, and from then on once a day.
  void CheckTime();
  void CheckTimeRepeating() { StartRoutine(TimerRoutine()); }
  Routine Timer();
  Routine TimerRoutine();
  Routine CheckNetworkToServer();
  void MeasureTimeAway();
  void Learn(DateTime server_time);

  bool after_absence_ = false;
  bool has_server_time_ = false;
  Event<float> time_away_known_;
  Event<> googleEvent;
  TaskHandle cor_checkNetworkToServer;
};

inline TimerManager& Timers() {
  return *TimerManager::Instance();
}

}  // namespace drovik
