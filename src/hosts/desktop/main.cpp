#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <limits>
#include <memory>

#include "hosts/common/device_time_web.h"
#include "hosts/common/local_games_service.h"
#include "hosts/desktop/command_line.h"
#include "hosts/desktop/curl_web.h"
#include "hosts/desktop/desktop_device.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/frame_loop.h"
#include "hosts/desktop/storage/data_folder.h"
#include "hosts/desktop/storage/file_analytics.h"
#include "hosts/desktop/storage/settings_file.h"
#include "hosts/desktop/storage/sqlite_games_records.h"
#include "hosts/desktop/storage/sqlite_storage.h"
#include "screens/scene.h"

namespace drovik {
namespace {

struct Options {
  std::filesystem::path data;
  std::filesystem::path settings;
  std::optional<std::int64_t> frames;
};

// All of the game that needs no window, brought as far as it can come without one.
struct LoadedGame {
  LoadedGame(const std::filesystem::path& assets_folder, const std::filesystem::path& data,
             const Settings& settings, const Affine& view)
      : display(assets_folder),
        assets(assets_folder),
        audio(assets_folder),
        storage(data),
        device(settings),
        records(GamesServiceFolder(data, settings)),
        analytics(data, device),
        engine({display, assets, audio, storage, web, device, games, analytics, settings},
               BuildScene) {
    // The first picture opens fonts and needs its sprites, and the first commit waits for the disk.
    DrawList picture;
    engine.Draw(picture);
    SpritePainter::Anticipate(display, picture, view);
    engine.preferences().Commit();
  }

  DesktopDisplay display;
  FileAssets assets;
  MixerAudio audio;
  SqliteStorage storage;
  DesktopDevice device;
  CurlWeb network;
  DeviceTimeWeb web{network, device};
  SqliteGamesRecords records;
  LocalGamesService games{records, device};
  FileAnalytics analytics;
  Engine engine;
};

void PrintTiming(const FrameLoop::Timing& timing, FrameLoop::Clock::time_point start) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const auto later_frames = static_cast<double>(std::max<std::int64_t>(timing.frames - 1, 1));
  std::printf("%lld frames; first after %.0f ms; then %.2f ms to update and %.2f ms to draw each\n",
              static_cast<long long>(timing.frames),
              Milliseconds(timing.first_shown - start).count(),
              Milliseconds(timing.updating).count() / later_frames,
              Milliseconds(timing.drawing).count() / later_frames);
}

void Play(const Options& options) {
  const auto start = FrameLoop::Clock::now();
  // A dropped connection or a limit on file size must fail the write, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Pictures and tunes come and go in large blocks, which the allocator would otherwise hoard.
  mallopt(M_MMAP_THRESHOLD, 512 << 10);

  const std::filesystem::path assets_folder = FindAssetsFolder();
  const DataFolder data(options.data.empty() ? DataFolder::DefaultPath() : options.data);
  const Settings settings = LoadSettings(data.path(), options.settings);
  // Before the save is opened: news of a damaged one must have somewhere to be shown.
  const SdlSubsystem video = StartVideo();
  // Most of a launch is the graphics driver starting, so the game loads meanwhile.
  auto loading = std::async(std::launch::async, [&, view = Window::ExpectedView(video)] {
    return std::make_unique<LoadedGame>(assets_folder, data.path(), settings, view);
  });
  Window window(video, assets_folder / "art/icons/app.svg");
  const std::unique_ptr<LoadedGame> game = loading.get();

  const FrameLoop::Timing timing =
      FrameLoop(game->engine, window, game->display, game->audio)
          .Run(options.frames.value_or(std::numeric_limits<std::int64_t>::max()));
  if (options.frames) PrintTiming(timing, start);
}

}  // namespace
}  // namespace drovik

int main(int argc, char** argv) {
  drovik::Options options;
  CLI::App app("Drovik: tap for gold, and buy your way from the street to the stars.", "drovik");
  app.add_option("--data", options.data, "Where to keep the save (default: $XDG_DATA_HOME/drovik)")
      ->type_name("DIR");
  app.add_option("--settings", options.settings, "Settings to use (default: DIR/settings.toml)")
      ->type_name("FILE");
  app.add_option("--frames", options.frames, "Quit after N frames and print how long they took")
      ->type_name("N")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
  return drovik::RunProgram(app, argc, argv, [&] { drovik::Play(options); });
}
