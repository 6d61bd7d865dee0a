/*
 * Plays the game with random deeds drawn from a seed and checks its soundness after each one.
 * Rampage lets Act pick a deed by weight, and the deeds touch, wait, leave, quit or crash through
 * the player and the simulated device. Most touches are aimed by ChooseControl, which prefers
 * buttons pressed less often; FindTheWayOut uses the same choice with a bias towards exits. Deeds
 * write to a short diary, which Rampage prints on failure. Prepare must come first, as it sets the
 * seed and the save.
 */
#include "faults/monkey.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/game_manager.h"
#include "faults/soundness.h"
#include "platform/text/number_format.h"

namespace drovik {
namespace {

constexpr int kDiaryLines = 40;
// Enough to page through a pile of stories and to sit out a duel.
constexpr int kMostStepsOut = 400;
// The player's own finger is number 0.
constexpr int kThumb = 1;
constexpr int kOtherThumb = 2;

// Ways from the main screen to places that chance seldom finds.
const std::vector<std::string> kTrails[] = {
    {"OnClickMainMenuBtn:m_Dungeon", "OnClickPlayGame"},
    {"OnClickMainMenuBtn:m_Dungeon", "OnClickPlayGame", "OnClickRestartAd"},
    {"OnClickMainMenuBtn:m_Dungeon", "OnClickPlayGame", "DungeonPressBackButton"},
    {"OnClickMainMenuBtn:m_Remodeling", "OnButtonClick"},
    {"OnClickMainMenuBtn:m_Revival", "OnClickRevival"},
    {"OnClickMainMenuBtn:b_Option", "OnClickLanguageBtn"},
    {"OnClickMainMenuBtn:b_Option", "OpenRestart", "OnClickClearAll"},
    {"OnClickMainMenuBtn:b_Option", "OpenSaveOption", "Slot1/OnClickSave", "OnClickSaveOK"},
    {"OnClickMainMenuBtn:b_Option", "OpenSaveOption", "Cloud/OnClickSave", "OnClickConfirmSave"},
    {"OnClickMainMenuBtn:b_Option", "OpenSaveOption", "Cloud/OnClickLoad"},
    {"OnClickGoblin", "OnClickViewAD", "OnClickCan:1"},
    {"OnClickButton"},
};
// Two minutes of the game, in which the goblin is sure to come.
constexpr int kMostSlowFrames = 360;

// Judges by the last part of the path alone; without a slash, rfind gives npos and adding 1 wraps
// to 0, so the whole path counts. "alse" matches both "False" and "false".
bool SoundsLikeAnExit(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return std::ranges::any_of(
      std::array{"Close", "Cancel", "alse", "Back", "Off", "Out", "Hide", "Destroy"},
      [name](const char* word) { return name.find(word) != name.npos; });
}

std::string Place(Vec2 point) {
  return Fixed(point.x, 0) + " " + Fixed(point.y, 0);
}

}  // namespace

// Puts the whole simulated world back to its defaults, so that nothing from an earlier seed leaks
// into this one. The damaged flag is not touched and keeps what the test gave it.
void MonkeyJourney::Prepare(int seed, std::span<const StoredEntry> save) {
  // The running game has to end before the device and storage beneath it are replaced.
  Kill();
  chance = RandomNumbers(seed);
  device = {};
  device.seed = seed;
  storage = {};
  storage.Commit(save);
  web = {};
  games_records = {};
  analytics = {};
  taps_.clear();
  diary_.clear();
}

// Stops at the first failure. The last act is always followed by a search for the way out, so a
// run without failures ends on the main screen.
void MonkeyJourney::Rampage(int acts) {
  for (int act = 1; act <= acts && !HasFailure(); ++act) {
    Act();
    if (player().engine().quit_requested()) QuitAndReturn();
    Check();
    if (OneIn(40) || act == acts) FindTheWayOut(OneIn(2));
  }
  if (!HasFailure()) return;
  std::string story;
  for (const std::string& line : diary_) story += "\n  " + line;
  ADD_FAILURE() << "The last acts:" << story;
}

// Succeeds once the main screen is reached and found running, and fails after kMostStepsOut steps.
// The tries are counted afresh for each search, so buttons worn out by earlier acts start level
// again.
void MonkeyJourney::FindTheWayOut(bool with_back_key) {
  Note(with_back_key ? "look for the way out" : "look for the way out by touch");
  std::map<std::string, int> tries;
  for (int step = 0; step < kMostStepsOut && !HasFailure(); ++step) {
    if (IsOnMainScreen(player())) {
      ExpectRunning(player());
      return;
    }
    // With the back key allowed, steps 0 and 1 of every three press it and step 2 taps, which gets
    // past windows that ignore the key.
    if (with_back_key && step % 3 != 2) {
      PressBack();
    } else if (const std::string control = ChooseControl(tries, true); player().Tap(control)) {
      Note("tap " + control);
    }
    player().Wait(0.3);
    if (player().engine().quit_requested()) QuitAndReturn();
    Check();
  }
  // The loop also ends when a check has failed, and that failure is already recorded.
  if (!HasFailure()) ADD_FAILURE() << "no way back to the main screen";
}

void MonkeyJourney::Act() {
  using Deed = void (MonkeyJourney::*)();
  // The shares must add up to 100, or some rolls would do nothing. A roll of 50 becomes 2 after
  // the first share and -2 after the second, which picks FollowATrail.
  static constexpr std::pair<int, Deed> kPercentages[] = {
      {48, &MonkeyJourney::TapControl},
      {4, &MonkeyJourney::FollowATrail},
      {8, &MonkeyJourney::TapTwiceAtOnce},
      {4, &MonkeyJourney::HoldControl},
      {5, &MonkeyJourney::ActWithAFingerDown},
      {6, &MonkeyJourney::TapAnywhere},
      {3, &MonkeyJourney::Drum},
      {4, &MonkeyJourney::Drag},
      {6, &MonkeyJourney::PressBack},
      {4, &MonkeyJourney::Idle},
      {2, &MonkeyJourney::Stutter},
      {2, &MonkeyJourney::LeaveForAWhile},
      {2, &MonkeyJourney::UpsetTheDevice},
      {1, &MonkeyJourney::QuitAndReturn},
      {1, &MonkeyJourney::CrashAndReturn},
  };
  int roll = chance.Range(0, 100);
  for (const auto& [share, deed] : kPercentages) {
    roll -= share;
    if (roll < 0) return (this->*deed)();
  }
}

void MonkeyJourney::TapControl() {
  // The point is chosen once, so later taps of a series may land on whatever the first one opened.
  const Vec2 point = AimAtControl();
  const int times = OneIn(5) ? chance.Range(2, 6) : 1;
  Note("tap " + ToText(times) + " times");
  for (int i = 0; i < times; ++i) player().Tap(point);
  // One time in four the next act follows without a pause, while the screen may still be changing.
  if (!OneIn(4)) player().Wait(0.25);
}

void MonkeyJourney::FollowATrail() {
  // The trails begin with controls of the main screen.
  FindTheWayOut(true);
  for (const std::string& control :
       kTrails[chance.Range(0, static_cast<int>(std::size(kTrails)))]) {
    // Waits in short runs of slow frames until the control can be pressed. If it never can, the
    // tap below fails and the trail is given up.
    for (int frames = 0; frames < kMostSlowFrames && !CanPress(control); frames += 3)
      RunSlowFrames(3);
    if (!player().Tap(control)) return;
    Note("tap " + control);
  }
}

// Both fingers lift within one frame, perhaps with the back key on top.
void MonkeyJourney::TapTwiceAtOnce() {
  const Vec2 first = AimAtControl();
  // One time in three both fingers hit the same spot, which tests a double press of a single
  // button.
  const Vec2 second = OneIn(3) ? first : AimAtControl();
  Input& input = player().engine().input();
  input.PointerDown(kThumb, first);
  const bool together = OneIn(2);
  if (together) input.PointerDown(kOtherThumb, second);
  player().Step();
  input.PointerUp(kThumb, first);
  // If the fingers did not go down together, the second goes down and up within the very frame in
  // which the first lifts.
  if (!together) input.PointerDown(kOtherThumb, second);
  input.PointerUp(kOtherThumb, second);
  const bool back = OneIn(4);
  if (back) input.PressBack();
  Note(back ? "tap twice and press back in one frame" : "tap twice in one frame");
  player().Step();
}

void MonkeyJourney::HoldControl() {
  const Vec2 point = AimAtControl();
  Note("hold");
  player().Hold(point, chance.Range(0.3f, 3.0f));
}

void MonkeyJourney::ActWithAFingerDown() {
  const Vec2 point = AimAtControl();
  Note("keep a finger down");
  player().engine().input().PointerDown(kThumb, point);
  // One to three acts happen while the thumb stays down, so the control under it may be gone by
  // the time it lifts.
  for (int acts = chance.Range(1, 4); acts > 0; --acts) OneIn(4) ? PressBack() : TapControl();
  Note("lift it");
  Input& input = player().engine().input();
  OneIn(4) ? input.PointerCancel(kThumb) : input.PointerUp(kThumb, point);
  player().Step();
}

void MonkeyJourney::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note("tap " + Place(point));
  player().Tap(point);
}

// Long enough to raise a fever, tire the goblin or win a duel.
void MonkeyJourney::Drum() {
  const Vec2 point = OneIn(2) ? kCanvas.middle() : AimAtControl();
  Note("drum on " + Place(point));
  for (int taps = chance.Range(10, 150); taps > 0; --taps) player().Tap(point);
}

void MonkeyJourney::Drag() {
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  Note("drag from " + Place(from) + " to " + Place(to));
  player().Drag(from, to, chance.Range(0.0f, 0.4f));
}

void MonkeyJourney::PressBack() {
  Note("back");
  player().Back();
}

void MonkeyJourney::Idle() {
  const float seconds = chance.Range(0.5f, 5.0f);
  Note("wait " + Fixed(seconds, 1));
  player().Wait(seconds);
}

void MonkeyJourney::Stutter() {
  const int frames = chance.Range(1, kMostSlowFrames);
  Note("run " + ToText(frames) + " slow frames");
  RunSlowFrames(frames);
}

void MonkeyJourney::LeaveForAWhile() {
  const double seconds = AnyAbsence();
  Note("go to the background for " + ToText(seconds));
  player().engine().GoToBackground();
  // The device's clock moves on by the whole absence, and the engine then gets it as one single
  // frame.
  device.Pass(seconds);
  player().engine().Frame(seconds);
}

void MonkeyJourney::UpsetTheDevice() {
  const double jump = AnyAbsence() * (OneIn(2) ? 1 : -1);
  device.Tamper(jump);
  device.zone_offset = 3600.0 * chance.Range(-12, 15);
  // These conditions last until this deed comes up again or Prepare resets them, except that
  // quitting also mends the storage.
  web.reachable = !OneIn(3);
  web.stalled = OneIn(4);
  storage.failing = OneIn(6);
  Note("move the clock by " + ToText(jump) + (web.reachable ? "" : ", lose the network") +
       (storage.failing ? ", fill the disk" : ""));
}

void MonkeyJourney::QuitAndReturn() {
  const double seconds = AnyAbsence();
  Note("quit for " + ToText(seconds));
  // The storage must work again before the restart, or the comparison below would blame the game
  // for a save that could not be written.
  storage.failing = false;
  // Decided before the restart, while the old game can still be asked. Belongings are not compared
  // if it may not save or if the save is damaged on purpose.
  const bool comparable = Game().MaySave() && !damaged;
  const Belongings before = CountBelongings();
  Restart(seconds);
  if (!comparable) return;
  for (const auto& [name, count] : CountBelongings()) {
    // Quitting pays for an egg that is still on its way.
    const bool paid = name == "golden mana" && count == before.at(name) + 1;
    // With 7 golden mana before, 7 or 8 afterwards will pass; any other count has to equal the old
    // one.
    if (!paid) {
      EXPECT_EQ(count, before.at(name)) << name << " changed over a restart";
    }
  }
}

// Unlike QuitAndReturn, this compares no belongings and leaves a failing storage as it is.
void MonkeyJourney::CrashAndReturn() {
  Note("crash");
  Kill();
  device.Pass(AnyAbsence());
  Start();
}

// Frames as long as they can be, which is also the cheap way to reach the game's slower timers.
void MonkeyJourney::RunSlowFrames(int count) {
  constexpr double kSeconds = 0.4;
  for (int i = 0; i < count; ++i) {
    // The device's clock and the engine advance by the same amount, so timers based on either stay
    // in step.
    device.Pass(kSeconds);
    player().engine().Frame(kSeconds);
  }
}

// A little beyond the canvas too, as in a window with bars at its sides.
Vec2 MonkeyJourney::AnyPoint() {
  return {chance.Range(-20.0f, kCanvas.width + 20), chance.Range(-20.0f, kCanvas.height + 20)};
}

double MonkeyJourney::AnyAbsence() {
  constexpr double kDay = 86'400;
  // From no time at all to about a century, each equally likely.
  constexpr std::array kSeconds{0.0, 1.0, 90.0, 3600.0, kDay, 40 * kDay, 100 * 365 * kDay};
  return kSeconds[chance.Range(0, static_cast<int>(kSeconds.size()))];
}

// Returns the pressable object with the lowest rank, or an empty string if there is none. A button
// tried four times that draws 0.1 ranks 0.5 and beats a fresh one that draws 0.8.
std::string MonkeyJourney::ChooseControl(std::map<std::string, int>& tries, bool leaving) {
  std::string chosen;
  float lowest = std::numeric_limits<float>::max();
  for (const ScreenObject& object : player().Screen()) {
    if (!object.pressable) continue;
    // The chance part lets a well-worn button win now and then, and leads deeper for it.
    float rank = static_cast<float>(tries[object.path] + 1) * chance.Range(0.0f, 1.0f);
    // On the way out, an untried exit ranks below 0.01 and nearly always wins. Otherwise exits
    // count double, so play tends to stay in the windows it opens.
    if (SoundsLikeAnExit(object.path)) rank *= leaving ? 0.01f : 2.0f;
    if (rank >= lowest) continue;
    lowest = rank;
    chosen = object.path;
  }
  ++tries[chosen];
  return chosen;
}

Vec2 MonkeyJourney::AimAtControl() {
  // taps_ lasts from one Prepare to the next, which spreads the touches over the controls during a
  // whole run.
  const std::string control = ChooseControl(taps_);
  Note("aim at " + control);
  const std::optional<Vec2> point = player().Reach(control);
  // A control that cannot be reached is replaced by a random point, so callers always have
  // somewhere to touch.
  return point ? *point : AnyPoint();
}

void MonkeyJourney::Note(std::string act) {
  // A crash leaves no time to list the diary.
  static const bool aloud = std::getenv("DROVIK_DIARY") != nullptr;
  if (aloud) std::cerr << act << '\n';
  // Dropping the oldest line first keeps the diary at no more than kDiaryLines.
  if (diary_.size() == kDiaryLines) diary_.erase(diary_.begin());
  diary_.push_back(std::move(act));
}

void MonkeyJourney::Check() {
  Wait(0);
  ExpectSound(player(), damaged);
}

}  // namespace drovik
