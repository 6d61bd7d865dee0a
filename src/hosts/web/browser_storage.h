#pragma once

#include "platform/ports/storage.h"

namespace drovik {

// Passes entries to and from the page, which keeps the whole save as one item of its storage.
class BrowserStorage final : public Storage {
 public:
  StoredGame Load() override;
  bool Commit(std::span<const StoredEntry> changes) override;
};

}  // namespace drovik
