#pragma once

#include <array>
#include <optional>

#include "platform/engine/game_time.h"
#include "platform/engine/store.h"
#include "platform/ports/storage.h"

namespace drovik {

// The two stores, and the rule for when their changes go to the host's storage.
class Preferences final {
 public:
  explicit Preferences(Storage& storage);

  Store& store(StoreId id) { return stores_[static_cast<std::size_t>(id)]; }

  // Commits if a flush was asked for and the last commit is half a second old.
  void CommitIfDue(Ticks real_now);
  void Commit();

  // Trouble that the player has not yet been told of.
  std::optional<StorageNotice> TakeNotice();

 private:
  Storage& storage_;
  std::array<Store, 2> stores_{Store(StoreId::Plain), Store(StoreId::Second)};
  std::vector<StorageNotice> notices_;
  Ticks next_commit_ = 0;
  bool failing_ = false;
};

}  // namespace drovik
