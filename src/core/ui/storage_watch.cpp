/*
 * Polls for a storage notice each frame and shows its translated text, one at a time, while the
 * window is free.
 */
#include "core/ui/storage_watch.h"

#include "platform/engine/services.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

std::string_view TermOf(StorageNotice notice) {
  switch (notice) {
    case StorageNotice::RestoredFromCopy:
      return "Storage_Restored";
    case StorageNotice::StartedAnew:
      return "Storage_StartedAnew";
    case StorageNotice::OpenElsewhere:
      return "Storage_OpenElsewhere";
    // Leaves the switch for the shared return, which also gives the function a result for a value
    // outside the enumeration.
    case StorageNotice::CommitFailed:
      break;
  }
  return "Storage_CommitFailed";
}

}  // namespace

void StorageWatch::OnFrame() {
  if (window->IsShown()) return;  // the next notice waits its turn
  if (const auto notice = TakeStorageNotice()) {
    message->SetText(Tr(TermOf(*notice)));
    window->Show();
  }
}

}  // namespace drovik
