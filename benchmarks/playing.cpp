// What a frame costs. The scene, the fonts and the save file are the real ones.

#include <chrono>

#include "core/game_manager.h"
#include "figures.h"
#include "hosts/common/device_time_web.h"
#include "hosts/common/local_games_service.h"
#include "hosts/common/memory_games_records.h"
#include "hosts/desktop/desktop_display.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/storage/file_analytics.h"
#include "hosts/desktop/storage/sqlite_storage.h"
#include "hosts/headless/player.h"
#include "hosts/headless/scripted_web.h"
#include "hosts/headless/silent_audio.h"
#include "platform/ports/settings.h"
#include "screens/scene.h"
#include "support/temporary_folder.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerMinute = 60 * Player::kFrameRate;
// Fifteen taps a second outrun the decay of the fever's top stage.
constexpr int kFramesPerTap = 4;
constexpr int kTopFeverStage = 4;
constexpr Vec2 kStreet{300, 450};

// A game in which a finger drums on the street without a rest.
class DrummedGame final {
 public:
  DrummedGame(Progress progress, const std::filesystem::path& folder) {
    WriteSave(progress, folder);
    player_.emplace(Ports{display_, assets_, audio_, storage_.emplace(folder), web_, device_,
                          games_, analytics_.emplace(folder, device_), settings_},
                    device_, BuildScene);
    while (frames_ < 2 * kFramesPerMinute) Step();  // builds the fever up
    frames_ = feverish_frames_ = 0;
  }

  void Step() {
    Input& input = player_->engine().input();
    if (frames_ % kFramesPerTap == 0) input.PointerDown(0, kStreet);
    if (frames_ % kFramesPerTap == 1) input.PointerUp(0, kStreet);
    player_->Step();
    ++frames_;
    if (Game().click->_feverType == kTopFeverStage) ++feverish_frames_;
  }
  void Draw() { benchmark::DoNotOptimize(player_->Draw().data()); }

  // A popup in the finger's way would make the figures those of a quieter game.
  void RequireFever(benchmark::State& state) const {
    if (feverish_frames_ < frames_ * 9 / 10) state.SkipWithError("the fever did not last");
  }

 private:
  const std::filesystem::path assets_folder_ = FindAssetsFolder();
  DesktopDisplay display_{assets_folder_};
  FileAssets assets_{assets_folder_};
  SilentAudio audio_{assets_folder_};
  SimulatedDevice device_;
  ScriptedWeb network_;
  DeviceTimeWeb web_{network_, device_};
  MemoryGamesRecords records_;
  LocalGamesService games_{records_, device_};
  Settings settings_;
  std::optional<SqliteStorage> storage_;
  std::optional<FileAnalytics> analytics_;
  std::optional<Player> player_;
  int frames_ = 0;
  int feverish_frames_ = 0;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

void Frames(benchmark::State& state, Progress progress) {
  const TemporaryFolder folder;
  DrummedGame game(progress, folder.path());
  std::vector<double> milliseconds;
  while (state.KeepRunning()) {
    const Clock::time_point start = Clock::now();
    game.Step();
    game.Draw();
    milliseconds.push_back(SecondsSince(start) * 1000);
  }
  game.RequireFever(state);
  state.counters["frame_median"] = Median(milliseconds);
  state.counters["frame_p99"] = Percentile(milliseconds, 0.99);
}

void Hour(benchmark::State& state, Progress progress) {
  const TemporaryFolder folder;
  DrummedGame game(progress, folder.path());
  const Clock::time_point start = Clock::now();
  while (state.KeepRunning()) {
    for (int frame = 0; frame < 60 * kFramesPerMinute; ++frame) game.Step();
  }
  state.counters["hour"] = {SecondsSince(start), benchmark::Counter::kAvgIterations};
  game.RequireFever(state);
}

}  // namespace drovik
