#include "core/time/timer_manager.h"

#include <utility>

#include "core/game_manager.h"
#include "core/settings.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "core/time/stored_date.h"
#include "core/ui/messages.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/engine/web_request.h"
#include "platform/ports/device.h"

namespace drovik {
namespace {

constexpr double kDaySeconds = 86'400;
// Swallows a second press of the button that asked for the check.
constexpr double kSecondsAfterCheck = 0.3;
constexpr float kNoNetworkSeconds = 3;

std::string TimeUrl() {
  return settings::kTimeServer.Text() + "timer.php";
}

// Whether a scene of this run has begun.
struct RunBegun {
  bool begun = false;
};

// The last answer of the run, and when it came by the clock that the player cannot set. A reload
// keeps it, so that the time is known before the new scene hears the server.
struct ServerReading {
  DateTime time;
  DateTime learnt_at;
  bool known = false;
};

// The time from which a save's absence counts. A save from before the counted day had a key of its
// own counted its day from this, too.
DateTime LeftAt(DateTime now) {
  return ParseStoredDate(PlainStore().GetString("ExitTime")).value_or(now.AddDays(-1));
}

DateTime CountedDay(DateTime now) {
  return ParseStoredDate(PlainStore().GetString(COUNTED_DAY)).value_or(LeftAt(now)).Date();
}

}  // namespace

void TimerManager::OnCreate() {
  after_absence_ = !std::exchange(RunState<RunBegun>().begun, true);
  // A reload may follow a wipe or a restored copy, whose "ExitTime" is long past or absent. A
  // crash from here on must count only the time since.
  if (!after_absence_) SetInterval();
  SetServerTime();
}

void TimerManager::SetServerTime() {
  StartRoutine(Timer());
}

Routine TimerManager::Timer() {
  const WebRequest request(TimeUrl());
  co_await request.Finished();
  const std::optional<DateTime> time = DateTime::Parse(request.body().value_or(""));
  if (!time) co_return;

  Learn(*time);
  if (!std::exchange(has_server_time_, true)) MeasureTimeAway();
  std::exchange(finishGetServerTime, {}).Raise();
}

void TimerManager::MeasureTimeAway() {
  intervalTime = after_absence_ ? static_cast<float>(m_ServerTime - LeftAt(m_ServerTime)) : 0;
  isDay = CountedDay(m_ServerTime) == m_ServerTime.Date();
  WriteTimestamp(COUNTED_DAY, m_ServerTime.Date());
  Log(isDay ? "isDAy : True" : "isDAy : False");

  for (int* seconds : {&Game().cooltimeMgr->_coolTime, &Game().d_Antique._drawAdCooltime}) {
    *seconds = SaturatingSubtract(*seconds, Truncate(intervalTime));
  }
  if (!isDay) {
    GameSave()._mana1Cnt = 0;
    GameSave()._buffAdCnt = 0;
  }
  std::exchange(time_away_known_, {}).Raise(intervalTime);
  // What has had the absence taken off reaches the disk with the stamp that ends it.
  Game().cooltimeMgr->SaveCountdowns();

  const double until_last_second = m_ServerTime.Date().AddSeconds(kDaySeconds - 1) - m_ServerTime;
  CallAfter(until_last_second, [this] { CheckTime(); });
}

void TimerManager::CheckTime() {
  CheckTimeRepeating();
  CallEvery(kDaySeconds, kDaySeconds, [this] { CheckTimeRepeating(); });
}

// The nightly fetch only moves the time on.
Routine TimerManager::TimerRoutine() {
  const WebRequest request(TimeUrl());
  co_await request.Finished();
  if (const auto time = ParseStoredDate(request.body().value_or(""))) Learn(*time);
}

void TimerManager::Learn(DateTime server_time) {
  m_ServerTime = server_time;
  RunState<ServerReading>() = {server_time, Host().device.UnbiasedNow(), true};
}

void TimerManager::WhenTimeAwayIsKnown(const Entity& owner, std::function<void(float)> take_off) {
  if (has_server_time_) {
    take_off(intervalTime);
  } else {
    time_away_known_.Add(owner, std::move(take_off));
  }
}

// What has passed since the answer was played, and must not count as time away at the next start.
void TimerManager::SetInterval() {
  if (const ServerReading& reading = RunState<ServerReading>(); reading.known) {
    const DateTime now = reading.time.AddSeconds(Host().device.UnbiasedNow() - reading.learnt_at);
    // The day that a save still counts from "ExitTime" must outlive it.
    WriteTimestamp(COUNTED_DAY, CountedDay(now));
    WriteTimestamp("ExitTime", now);
  }
  PlainStore().Flush();
}

void TimerManager::SetTimer(std::string_view key, int seconds) {
  WriteTimestamp(key, Host().device.UnbiasedNow().AddSeconds(seconds));
  PlainStore().Flush();
}

void TimerManager::SetTimer(std::string_view key) {
  WriteTimestamp(key, Host().device.Now());
}

void TimerManager::WriteTimestamp(std::string_view key, DateTime time) {
  PlainStore().SetString(key, time.ToText());
}

double TimerManager::GetTimeSpan(std::string_view key, int add_seconds) {
  const std::string text = PlainStore().GetString(key);
  if (text.empty() || text == "0") return 0;
  const std::optional<DateTime> stamp = ParseStoredDate(text);
  return stamp ? stamp->AddSeconds(add_seconds) - Host().device.Now() : -kDaySeconds;
}

void TimerManager::AddCheckNetworkEvent(const Entity& owner, std::function<void()> action) {
  if (googleEvent.empty()) googleEvent.Add(owner, std::move(action));
}

void TimerManager::CheckNetwork() {
  if (cor_checkNetworkToServer.running()) return;
  cor_checkNetworkToServer = StartRoutine(CheckNetworkToServer());
}

Routine TimerManager::CheckNetworkToServer() {
  const WebRequest request(TimeUrl());
  co_await request.Finished();
  if (request.body()) {
    googleEvent.Raise();
    co_await Wait(kSecondsAfterCheck);
  } else {
    Messages::Instance()->ShowDefaultMessage("네트워크 연결이 되어 있지 않습니다",
                                             kNoNetworkSeconds);
  }
  googleEvent.Clear();
}

}  // namespace drovik
