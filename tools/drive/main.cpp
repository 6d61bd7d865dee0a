#include <csignal>
#include <iostream>

#include "drive/driver.h"
#include "drive/paced_web.h"
#include "hosts/common/device_time_web.h"
#include "hosts/common/local_games_service.h"
#include "hosts/desktop/command_line.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/storage/data_folder.h"
#include "hosts/desktop/storage/file_analytics.h"
#include "hosts/desktop/storage/settings_file.h"
#include "hosts/desktop/storage/sqlite_games_records.h"
#include "hosts/desktop/storage/sqlite_storage.h"
#include "hosts/headless/silent_audio.h"
#include "screens/scene.h"

namespace drovik {
namespace {

struct Options {
  std::filesystem::path data;
  std::filesystem::path settings;
  std::uint64_t seed = 1;
  std::string clock = "2026-03-05 12:00:00";
};

std::string CheckClock(const std::string& text) {
  return DateTime::Parse(text) ? "" : "expected a time such as \"2026-03-05 12:00:00\"";
}

void Drive(const Options& options) {
  // A closed pipe or a limit on file size must fail the write, so that the game still quits in
  // order.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  const std::filesystem::path assets_folder = FindAssetsFolder();
  const DataFolder data(options.data);
  const Settings settings = LoadSettings(data.path(), options.settings);

  SimulatedDevice device;
  device.seed = options.seed;
  device.SetClock(DateTime::Parse(options.clock).value_or(DateTime()));
  device.info.app_version = AppVersion();
  device.info.is_phone = DesktopDevice(settings).Info().is_phone;

  DesktopDisplay display(assets_folder);
  FileAssets assets(assets_folder);
  SilentAudio audio(assets_folder);
  SqliteStorage storage(data.path());
  PacedWeb network;
  DeviceTimeWeb web(network, device);
  SqliteGamesRecords records(GamesServiceFolder(data.path(), settings));
  LocalGamesService games(records, device);
  FileAnalytics analytics(data.path(), device);

  Player player({display, assets, audio, storage, web, device, games, analytics, settings}, device,
                BuildScene);
  Driver driver(player, display);
  for (std::string line; !driver.finished() && std::cout && std::getline(std::cin, line);) {
    std::cout << driver.Answer(line) << std::endl;
  }
  if (!driver.finished()) player.engine().Quit();
}

}  // namespace
}  // namespace drovik

int main(int argc, char** argv) {
  drovik::Options options;
  CLI::App app("Plays Drovik with no display: one command to a line, each answered in JSON.",
               "drovik-drive");
  app.footer(
      "Commands: wait SECONDS | tap NAME | tap X Y | hold NAME SECONDS | back | background | quit\n"
      "          screen | get STORE KEY | shot FILE");
  app.add_option("--data", options.data, "The folder of the save")->type_name("DIR")->required();
  app.add_option("--seed", options.seed, "Where the random numbers start")->capture_default_str();
  app.add_option("--clock", options.clock, "The local time at the start")
      ->capture_default_str()
      ->check(drovik::CheckClock);
  app.add_option("--settings", options.settings, "Settings to use (default: DIR/settings.toml)")
      ->type_name("FILE");
  return drovik::RunProgram(app, argc, argv, [&] { drovik::Drive(options); });
}
