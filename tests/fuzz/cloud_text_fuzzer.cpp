/*
 * Parses a text, sets its entries in two new stores, writes them out and does it again, to show
 * that the second writing equals the first.
 */
#include "fuzzer.h"
#include "platform/engine/store.h"
#include "services/savecopy/cloud_text.h"

namespace drovik {
namespace {

std::string RestoreAndWrite(const std::vector<StoredEntry>& changes) {
  Store plain(StoreId::Plain);
  Store second(StoreId::Second);
  for (const StoredEntry& change : changes) {
    if (change.value)
      (change.store == StoreId::Plain ? plain : second).Set(change.key, *change.value);
  }
  return WriteCloudText(plain, second);
}

}  // namespace

// Whatever game a text restores can itself be saved and restored, unchanged.
void Fuzz(std::string_view input) {
  const auto changes = ParseCloudText(input);
  if (!changes) return;
  const std::string written = RestoreAndWrite(*changes);
  const auto again = ParseCloudText(written);
  assert(again);
  // The first writing is the measure, not the input, which need not be in the form that
  // WriteCloudText gives.
  assert(RestoreAndWrite(*again) == written);
}

}  // namespace drovik
