/*
 * Loads both stores from the host's storage, gathers their changed entries into one commit and
 * queues notices of trouble. A failed commit leaves the entries marked, and CommitIfDue then
 * retries without a new flush request.
 */
#include "platform/engine/preferences.h"

#include <algorithm>
#include <utility>

namespace drovik {

Preferences::Preferences(Storage& storage) : storage_(storage) {
  StoredGame stored = storage_.Load();
  for (StoredEntry& entry : stored.entries) {
    // Written straight to the slot, so a loaded value does not enter the list of changes.
    store(entry.store).slots_[entry.key].value = std::move(entry.value);
  }
  if (stored.notice) notices_.push_back(*stored.notice);
}

void Preferences::CommitIfDue(Ticks real_now) {
  const bool wanted = failing_ || std::ranges::any_of(stores_, &Store::flush_requested_);
  if (!wanted || real_now < next_commit_) return;
  // Set before the attempt, so that failed commits are also spaced half a second apart.
  next_commit_ = real_now + kTicksPerSecond / 2;
  Commit();
}

void Preferences::Commit() {
  std::vector<StoredEntry> changes;
  for (Store& store : stores_) {
    store.flush_requested_ = false;
    for (const auto* entry : store.changed_) {
      changes.push_back({store.id_, entry->first, entry->second.value});
    }
  }
  if (changes.empty()) return;

  if (!storage_.Commit(changes)) {
    // The changes stay marked and are offered again. One spell of trouble is told once.
    if (!std::exchange(failing_, true)) notices_.push_back(StorageNotice::CommitFailed);
    return;
  }
  // Success ends the spell, so a later failure is told anew.
  failing_ = false;
  for (Store& store : stores_) {
    for (auto* entry : store.changed_) entry->second.changed = false;
    store.changed_.clear();
  }
}

std::optional<StorageNotice> Preferences::TakeNotice() {
  if (notices_.empty()) return std::nullopt;
  const StorageNotice notice = notices_.front();
  notices_.erase(notices_.begin());
  return notice;
}

}  // namespace drovik
