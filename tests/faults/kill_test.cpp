#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "faults/child_process.h"
#include "faults/seeds.h"
#include "hosts/desktop/storage/sqlite_games_records.h"
#include "hosts/desktop/storage/sqlite_storage.h"
#include "hosts/headless/memory_storage.h"
#include "platform/engine/random.h"
#include "services/cloud_save.h"
#include "services/savecopy/cloud_text.h"
#include "support/late_game.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

namespace fs = std::filesystem;
using enum StoreId;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;
using Commands = std::vector<std::string>;
using Values = decltype(MemoryStorage::values);

Values ValuesOf(const std::vector<StoredEntry>& entries) {
  MemoryStorage disk;
  disk.Commit(entries);
  return disk.values;
}

// Opens the save as the next start would.
Values Reopen(const fs::path& folder) {
  const StoredGame game = SqliteStorage(folder).Load();
  EXPECT_FALSE(game.notice) << "the save was damaged";
  return ValuesOf(game.entries);
}

bool Holds(const Values& values, const Values::value_type& entry) {
  const auto found = values.find(entry.first);
  return found != values.end() && found->second == entry.second;
}

// Waits for any moment within `span`. A commit is over too soon for that to hit it often, so half
// of the time this stops short, within a few writes to the folder.
void WaitForAMoment(const fs::path& folder, Seconds span, RandomNumbers& chance) {
  if (chance.Range(0, 2) == 0) return std::this_thread::sleep_for(span * chance.Range(0.0f, 1.0f));
  pollfd watch{inotify_init1(IN_CLOEXEC), POLLIN, 0};
  inotify_add_watch(watch.fd, folder.c_str(), IN_MODIFY | IN_MOVE);
  const auto patience = static_cast<int>(span.count() * 1000);
  char events[4096];
  for (int writes = chance.Range(1, 8); writes > 0 && poll(&watch, 1, patience) > 0; --writes) {
    if (read(watch.fd, events, sizeof events) < 0) break;
  }
  // Closing takes long enough for the commit to end, so it is left for after the kill.
  std::thread(close, watch.fd).detach();
}

// A late game in the first slot, with a far poorer one in the second.
std::vector<StoredEntry> TwoGames() {
  std::vector<StoredEntry> entries = LateGame();
  entries.insert(entries.end(), {{Plain, "saveSyncSlot", 0},
                                 {Plain, "slot0_ceocount", 1},
                                 {Plain, "slot1_ceocount", 2},
                                 {Plain, "slot1_gold", 500.0f}});
  return entries;
}

// The driver, on those games and with a new one in the cloud.
class Session final {
 public:
  Session() {
    EXPECT_TRUE(SqliteStorage(folder.path()).Commit(TwoGames()));
    const SavedGameRecord cloud{WriteCloudText(Store(Plain), Store(Second)), DateTime()};
    EXPECT_TRUE(SqliteGamesRecords(folder.path()).SaveGame(CloudSave::SAVE_NAME, cloud));
    driver.emplace(Commands{"drovik-drive", "--data", folder.path()});
  }

  void Send(const Commands& commands) {
    for (const std::string& command : commands) driver->WriteLine(command);
  }
  void Run(const Commands& commands) {
    Send(commands);
    for (const std::string& command : commands) {
      const std::string answer = driver->ReadLine();
      EXPECT_NE(answer.find("\"ok\":true"), answer.npos) << command << ": " << answer;
    }
  }
  Values Kill() {
    EXPECT_TRUE(driver->Kill()) << "the game had already ended";
    return Reopen(folder.path());
  }

  TemporaryFolder folder;
  std::optional<ChildProcess> driver;
};

struct Upheaval {
  const char* name;
  Commands approach;  // up to the last tap
  Commands act;       // from that tap until all is over

  friend void PrintTo(const Upheaval& upheaval, std::ostream* out) { *out << upheaval.name; }
};

class Killed : public testing::TestWithParam<Upheaval> {
 protected:
  std::unique_ptr<Session> Approach() {
    auto session = std::make_unique<Session>();
    session->Run(GetParam().approach);
    session->Run({"background"});  // commits
    return session;
  }
};

TEST_P(Killed, LeavesTheSaveWhollyBeforeOrWhollyAfter) {
  const Values before = Approach()->Kill();
  const auto undisturbed = Approach();
  const Clock::time_point start = Clock::now();
  undisturbed->Run(GetParam().act);
  const Seconds span = Clock::now() - start;
  const Values after = undisturbed->Kill();

  // The keys that tell the two apart. Fractions drift as time passes; gold is judged by its size.
  Values witnesses;
  for (const auto& entry : ValuesOf(TwoGames())) {
    const bool drifts =
        std::holds_alternative<float>(entry.second) || std::holds_alternative<double>(entry.second);
    if (!drifts && !Holds(after, *before.find(entry.first)))
      witnesses.insert(*before.find(entry.first));
  }
  ASSERT_GT(witnesses.size(), 80u);
  const auto is_rich = [](const Values& values) {
    const auto gold = values.find({Plain, "gold"});
    return gold != values.end() && std::get<float>(gold->second) > 1e23f;
  };
  ASSERT_NE(is_rich(before), is_rich(after));

  const std::vector<int> seeds = Seeds(3);
  int undone = 0;
  for (const int seed : seeds) {
    SCOPED_TRACE(Key("seed ", seed));
    RandomNumbers chance(seed);
    const auto session = Approach();
    session->Send(GetParam().act);
    WaitForAMoment(session->folder.path(), span, chance);
    const Values left = session->Kill();

    const bool is_before = is_rich(left) == is_rich(before);
    undone += is_before;
    for (const auto& entry : witnesses) {
      // A wipe deletes a key, and the next scene writes its default.
      const auto now = left.find(entry.first);
      const bool is_after = now == left.end() || Holds(after, *now);
      ASSERT_TRUE(is_before ? Holds(left, entry) : is_after) << entry.first.second;
    }
  }
  std::cout << seeds.size() << " kills, of which " << undone << " left the save as before.\n";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Killed,
    testing::Values(Upheaval{"InARevival",
                             {"tap OnClickMainMenuBtn:m_Revival", "tap OnClickRevival"},
                             {"tap OnClickRevive", "wait 5"}},
                    Upheaval{"InAClearAll",
                             {"tap OnClickMainMenuBtn:b_Option", "wait 0.4", "tap OpenRestart",
                              "wait 0.4", "tap OnClickClearAll", "wait 0.4"},
                             {"tap OnClickClearAllConfirmOK", "wait 1"}},
                    Upheaval{"InASlotRestore",
                             {"tap OnClickMainMenuBtn:b_Option", "wait 0.4", "tap OpenSaveOption",
                              "wait 0.4"},
                             {"tap Slot1/OnClickLoad", "wait 1"}},
                    // Asking to save is the way to sign in.
                    Upheaval{"InACloudRestore",
                             {"tap OnClickMainMenuBtn:b_Option", "wait 0.4", "tap OpenSaveOption",
                              "wait 0.4", "tap Cloud/OnClickSave", "wait 1",
                              "tap OnClickConfirmCancel", "tap Cloud/OnClickLoad", "wait 1"},
                             {"tap OnClickConfirmLoad", "wait 1"}}),
    testing::PrintToStringParamName());

// Each start finds what the last kill left, so starts are killed while they recover, too.
TEST(FaultsOfTheWindow, KilledFromItsStartOnwardsItKeepsEverything) {
  const TemporaryFolder folder;
  ASSERT_TRUE(SqliteStorage(folder.path()).Commit(LateGame()));
  const Clock::time_point start = Clock::now();
  ASSERT_NE(ChildProcess({"drovik", "--data", folder.path(), "--frames", "10"}).ReadLine(), "");
  const Seconds span = Clock::now() - start;

  const std::vector<int> seeds = Seeds(3);
  for (const int seed : seeds) {
    SCOPED_TRACE(Key("seed ", seed));
    RandomNumbers chance(seed);
    ChildProcess game({"drovik", "--data", folder.path()});
    WaitForAMoment(folder.path(), span, chance);
    ASSERT_TRUE(game.Kill()) << "the game had already ended";

    // Looking at a copy leaves the unfinished log for the game itself to find.
    const TemporaryFolder copy;
    fs::copy(folder.path(), copy.path());
    const Values left = Reopen(copy.path());
    for (const auto& entry : ValuesOf(LateGame())) {
      if (!std::holds_alternative<int>(entry.second)) continue;
      ASSERT_TRUE(Holds(left, entry)) << entry.first.second;
    }
    ASSERT_GE(std::get<float>(left.at({Plain, "gold"})), 1e24f);
  }
  std::cout << seeds.size() << " kills.\n";
}

}  // namespace
}  // namespace drovik
