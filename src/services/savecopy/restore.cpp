#include "services/savecopy/restore.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "platform/engine/services.h"

namespace drovik {
namespace {

// Writes its changes as the scene goes, after every other component has been disabled.
class PendingRestore final : public Component {
 public:
  explicit PendingRestore(std::vector<StoredEntry> changes) : changes_(std::move(changes)) {}

 private:
  void OnDestroy() override {
    for (const auto& [store, key, value] : changes_) {
      if (value) {
        StoreOf(store).Set(key, *value);
      } else {
        StoreOf(store).Delete(key);
      }
    }
    PlainStore().Flush();
  }

  std::vector<StoredEntry> changes_;
};

}  // namespace

void WriteOutProgress() {
  if (!Game().MaySave()) return;
  Game().SaveEverything();
  // Until the dungeon is first played its keys are absent, and would be copied as level 0.
  Game().d_Dungeon.Save();
}

void RestoreAndReload(std::vector<StoredEntry> changes) {
  // The copy carries no day of its own, so the day's counts run from the day it was left.
  changes.push_back({StoreId::Plain, std::string(COUNTED_DAY), std::nullopt});
  GameSave().pause = true;
  SceneRoot().Spawn("PendingRestore",
                    [&](Object& object) { object.Add<PendingRestore>(std::move(changes)); });
  ReloadScene();
}

}  // namespace drovik
