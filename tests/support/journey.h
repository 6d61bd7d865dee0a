#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "hosts/common/device_time_web.h"
#include "hosts/common/local_games_service.h"
#include "hosts/common/memory_games_records.h"
#include "hosts/headless/memory_storage.h"
#include "hosts/headless/player.h"
#include "hosts/headless/recorded_analytics.h"
#include "hosts/headless/scripted_web.h"
#include "hosts/headless/silent_audio.h"
#include "hosts/headless/simulated_device.h"
#include "platform/engine/services.h"
#include "platform/ports/settings.h"

namespace drovik {

class DesktopDisplay;

// A test that plays the real scene by touch: seed a save, Start, tap, and look. Any problem that
// the engine meets on the way (a missing term, a text that does not fit) fails the test.
class Journey : public testing::Test {
 protected:
  Journey();
  ~Journey() override;

  // Before Start: what the save holds. The type matters: 1 is an int, 1.0f a float, 1.0 a double.
  void SeedPlain(const std::string& key, StoredValue value);
  void SeedSecond(const std::string& key, StoredValue value);

  void Start();
  // Starts some other scene instead of the game's.
  void Start(Template build_scene);
  // Quits as a device would, lets time pass, and starts again from what was committed.
  void Restart(double seconds_away = 0);
  // Ends the game without warning: only what was already committed survives.
  void Kill();

  void Wait(double seconds);
  // These fail the test when no finger can reach a control whose path ends with `name`.
  void Tap(std::string_view name, int times = 1);
  // Taps each in turn, and gives the window that it opens time to spring up.
  void Press(std::initializer_list<std::string_view> names);
  void Hold(std::string_view name, double seconds);
  void Back();

  bool CanPress(std::string_view name) { return player().CanPress(name); }
  bool IsShown(std::string_view name) { return player().FindShown(name) != nullptr; }
  // The first text on or under the shown object of that name, without its tags.
  std::string TextOf(std::string_view name);
  // Whether any shown text contains `words`.
  bool Shows(std::string_view words);
  // Writes a PNG file, for looking at a screen while working on it.
  void Shot(const std::string& file);

  Player& player() { return *player_; }
  // The desktop's fonts and sprites, which the game is measured with, for drawing its pictures.
  static DesktopDisplay& RealDisplay();

  // The device around the game, for tests to set up and inspect.
  SimulatedDevice device;
  MemoryStorage storage;
  ScriptedWeb web;
  SilentAudio audio;
  RecordedAnalytics analytics;
  Settings settings;
  MemoryGamesRecords games_records;
  LocalGamesService games{games_records, device};
  // Before Start: a network to use in place of `web`. It must last until the game has ended.
  Web* network = &web;
  // The save is nonsense: its balances may be debts, and need not come back whole after a restart.
  bool damaged = false;

 private:
  void ExpectNoProblems();

  Template build_scene_;
  std::unique_ptr<DeviceTimeWeb> time_web_;
  std::unique_ptr<Player> player_;
};

}  // namespace drovik
