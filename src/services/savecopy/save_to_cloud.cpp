/*
 * Both directions pass through the stores: export writes the running game out before it reads
 * them, and import parses the whole text before anything is changed.
 */
#include "services/savecopy/save_to_cloud.h"

#include "platform/engine/services.h"
#include "services/savecopy/cloud_text.h"
#include "services/savecopy/restore.h"

namespace drovik {

std::string SaveToCloud::GetSaveData() {
  WriteOutProgress();
  return WriteCloudText(PlainStore(), SecondStore());
}

bool SaveToCloud::Load(std::string_view strData) {
  std::optional<std::vector<StoredEntry>> changes = ParseCloudText(strData);
  if (!changes) return false;
  for (const StoredEntry& change : *changes) {
    // An entry without a value makes the restore delete that key.
    if (!change.value) Log("Not in the cloud text: " + change.key);
  }
  RestoreAndReload(std::move(*changes));
  return true;
}

}  // namespace drovik
