#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/ports/storage.h"

namespace drovik {

class Store;

// Besides the live game, the stores hold this many copies of it: the save slots.
inline constexpr int TOTAL_SLOT_NUM = 4;
// A plain int: the slot to which the live game belongs.
inline constexpr std::string_view SAVE_SYNC_SLOT = "saveSyncSlot";

// One key that the save copies carry.
struct ProgressKey {
  enum class Use : std::uint8_t {
    Everywhere,
    CloudOnly,    // the slots leave it alone
    WrittenOnly,  // it has its place in the cloud text, but is never read back
  };

  std::string name;
  StoreId store;
  StoredValue zero;          // also gives the key's type
  StoredValue slot_default;  // loaded from a slot that lacks the key
  Use use;
};

// Every key of the save copies, in the order of the cloud text.
std::span<const ProgressKey> KeyTable();

// The key of a slot's copy of `name`: "slot2_gold".
std::string GetSlotCode(std::string_view name, int slot);

// What `store` holds under `name`, if it has the type of `fallback`; otherwise `fallback`.
StoredValue ReadLike(const Store& store, std::string_view name, const StoredValue& fallback);

}  // namespace drovik
