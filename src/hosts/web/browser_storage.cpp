/*
 * Carries stored entries to and from the page one by one, each value split into a type number and
 * either a number or a text. Loading draws entries until the page has no more, then asks for a
 * notice. Committing sends every change before the one closing call that decides success.
 */
#include "hosts/web/browser_storage.h"

#include <type_traits>

#include "hosts/web/page.h"

namespace drovik {
namespace {

// The alternatives of StoredValue.
enum Type : std::uint8_t { kInt, kFloat, kDouble, kString, kBool };

// The page has checked that a number fits its type.
StoredValue MakeValue(int type, double number, const std::string& text) {
  switch (type) {
    case kInt:
      return static_cast<int>(number);
    case kFloat:
      return static_cast<float>(number);
    case kDouble:
      return number;
    case kBool:
      return number != 0;
    default:
      return text;
  }
}

void Put(int store, std::string_view key, const StoredValue& value) {
  // The index serves as the type number, so the enum must keep the order of StoredValue's
  // alternatives, or values would come back as another type.
  const auto type = static_cast<int>(value.index());
  std::visit(
      [&]<typename Held>(const Held& held) {
        if constexpr (std::is_same_v<Held, std::string>) {
          page::PutEntry(store, key, type, 0, held);
        } else {
          // A bool goes as a number too, and MakeValue takes anything but 0 as true.
          page::PutEntry(store, key, type, held, {});
        }
      },
      value);
}

}  // namespace

StoredGame BrowserStorage::Load() {
  StoredGame game;
  int store = 0;
  int type = 0;
  double number = 0;
  for (std::string key, text; page::NextEntry(store, key, type, number, text);) {
    game.entries.push_back({static_cast<StoreId>(store), key, MakeValue(type, number, text)});
  }
  // A negative number means there is no notice.
  if (const int notice = page::LoadNotice(); notice >= 0) {
    game.notice = static_cast<StorageNotice>(notice);
  }
  return game;
}

bool BrowserStorage::Commit(std::span<const StoredEntry> changes) {
  for (const StoredEntry& change : changes) {
    const auto store = static_cast<int>(change.store);
    if (change.value) {
      Put(store, change.key, *change.value);
    } else {
      page::RemoveEntry(store, change.key);
    }
  }
  return page::CommitEntries();
}

}  // namespace drovik
