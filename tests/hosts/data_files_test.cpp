/*
 * Writes a settings file and an event log in temporary folders and checks what can be read back
 * from them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "hosts/desktop/desktop_device.h"
#include "hosts/desktop/storage/file_analytics.h"
#include "hosts/desktop/storage/settings_file.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

TEST(SettingsFileTest, TablesAndListsBecomeDottedKeys) {
  const TemporaryFolder folder;
  // The stream is a temporary, so the file is written out and closed before LoadSettings reads it.
  std::ofstream(folder / "settings.toml") << R"(
    mouse_as_touch = false
    games_service_folder = "synced"
    links.store = "https://example.org/"
    [[more_games]]
    id = 7
    [[more_games]]
    id = "eight"
  )";
  const Settings settings = LoadSettings(folder.path(), "");
  EXPECT_EQ(settings.Text("links.store"), "https://example.org/");
  EXPECT_EQ(settings.Text("more_games.0.id"), "7");
  EXPECT_EQ(settings.Text("more_games.1.id"), "eight");
  EXPECT_EQ(GamesServiceFolder(folder.path(), settings), folder / "synced");
  EXPECT_FALSE(DesktopDevice(settings).Info().is_phone);
}

TEST(FileAnalyticsTest, KeepsTheLatestEventsAsWholeLinesWithinItsLimit) {
  const TemporaryFolder folder;
  DesktopDevice device{Settings()};
  FileAnalytics analytics(folder.path(), device, 2000);
  for (int i = 0; i <= 200; ++i) {
    // The quotes, the line break and the byte 0xff, which is not valid UTF-8, must all be encoded,
    // or a line would be split or fail to parse.
    analytics.LogCustomEvent("a \"quoted\"\nname\xff", "level", i);
    ASSERT_LE(std::filesystem::file_size(folder / "analytics.jsonl"), 2000u);
  }

  std::vector<double> values;
  std::ifstream file(folder / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    values.push_back(nlohmann::json::parse(line).at("value"));
  }
  // Of 201 events only the latest fit, but trimming must leave more than a handful.
  ASSERT_GT(values.size(), 5u);
  EXPECT_EQ(values.back(), 200);
}

}  // namespace
}  // namespace drovik
