#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/storage/data_folder.h"
#include "hosts/desktop/storage/sqlite_storage.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Outcome {
  int status = 0;
  std::string output;
  std::string errors;
};

// Runs the built programs as a person would, from a folder of their own and with no display.
class ProgramsTest : public testing::Test {
 protected:
  Outcome Shell(const std::string& command) {
    const std::string programs = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string script = "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; PATH='" + programs +
                               "':$PATH; export SDL_AUDIODRIVER=dummy; cd '" +
                               folder_.path().string() + "' && (" + command + ") >out 2>errors";
    const int status = std::system(script.c_str());
    return {WEXITSTATUS(status), *ReadFile(folder_ / "out"), *ReadFile(folder_ / "errors")};
  }

  std::vector<Json> Drive(const std::string& commands) {
    std::ofstream(folder_ / "commands") << commands;
    const Outcome outcome = Shell("drovik-drive --data . <commands");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<Json> answers;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }

  TemporaryFolder folder_;
};

TEST_F(ProgramsTest, BadInputGetsOneLineThatNamesTheProblem) {
  std::ofstream(folder_ / "broken.toml") << "debug = true\nlinks = [";
  std::ofstream(folder_ / "mistyped.toml") << "mouse_as_touch = \"no\"";
  const DataFolder taken(folder_ / "taken");
  const std::pair<const char*, const char*> cases[] = {
      {"drovik --fast", "--fast"},
      {"drovik --frames 0", "--frames"},
      {"drovik --data d --settings broken.toml", "broken.toml:2"},
      {"drovik --data d --settings mistyped.toml", "mouse_as_touch"},
      {"drovik --data d --settings absent.toml", "absent.toml"},
      {"drovik --data broken.toml", "data folder"},
      {"drovik --data taken", "already running"},
      {"drovik --data d", "drovik-drive"},
      {"drovik-drive", "--data"},
      {"drovik-drive --data taken", "already running"},
      {"drovik-drive --data d --clock '2026-02-30 12:00:00'", "--clock"},
      {"drovik-sheet sheet.png icons/absent", "icons/absent"},
  };
  for (const auto& [command, named] : cases) {
    const Outcome outcome = Shell(std::string(command) + " </dev/null");
    EXPECT_NE(outcome.status, 0) << command;
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << command << ": " << outcome.errors;
    EXPECT_NE(outcome.errors.find(named), std::string::npos) << command << ": " << outcome.errors;
  }
  EXPECT_TRUE(fs::is_empty(folder_ / "d"));
}

TEST_F(ProgramsTest, TheGameQuitsInOrderWhenItIsTerminated) {
  ASSERT_TRUE(SqliteStorage(folder_.path()).Commit({}));
  // The copy of the save appears once the window is up.
  const Outcome outcome = Shell(
      "SDL_VIDEODRIVER=offscreen drovik --data . --frames 100000 & "
      "while kill -0 $! && [ ! -e save.last-good.db ]; do sleep 0.05; done; kill $!; wait $!");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(outcome.output.find(" frames"), std::string::npos);
}

TEST_F(ProgramsTest, TheDriverAnswersEveryCommandUntilItQuits) {
  const StoredEntry saved[] = {{StoreId::Second, "A key", 2.5},
                               {StoreId::Plain, "Endless", HUGE_VAL}};
  ASSERT_TRUE(SqliteStorage(folder_.path()).Commit(saved));
  const std::vector<Json> answers = Drive(
      "get second A key\nget plain A key\nget plain Endless\r\nscreen\nwait 0.5\ntap 300 500\n"
      "hold 300 500 0.1\nback\nbackground\nshot a shot.png\nquit\nwait 1\n");

  ASSERT_EQ(answers.size(), 11u);
  for (const Json& answer : answers) {
    EXPECT_EQ(answer.at("ok"), true) << answer;
    EXPECT_EQ(answer.at("problems"), Json::array());
  }
  EXPECT_EQ(answers[0].at("value"), 2.5);
  EXPECT_EQ(answers[1].at("value"), nullptr);
  EXPECT_EQ(answers[2].at("value"), "Infinity");
  EXPECT_TRUE(answers[3].at("objects").is_array());
  EXPECT_TRUE(ReadFile(folder_ / "a shot.png").value_or("").starts_with("\x89PNG"));
}

TEST_F(ProgramsTest, TheDriverRefusesBadCommandsAndGoesOn) {
  const std::string commands =
      "\ndance\n\xff\xfe\nwait\nwait -1\nwait nan\nwait 1e30\ntap\ntap Nothing\ntap 700 5\n"
      "hold PlayField\nget third Gold\nget plain\nshot absent/a.png\nquit now\n";
  const std::vector<Json> answers = Drive(commands);
  EXPECT_EQ(std::ssize(answers), std::ranges::count(commands, '\n'));
  for (const Json& answer : answers) {
    EXPECT_EQ(answer.at("ok"), false) << answer;
    EXPECT_NE(answer.at("error"), "");
  }
}

}  // namespace
}  // namespace drovik
