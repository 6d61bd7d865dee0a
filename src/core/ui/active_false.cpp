#include "core/ui/active_false.h"

#include "platform/engine/services.h"

namespace drovik {

void ActiveFalse::OnFrame() {
  if (Timer <= CurrentTimer) Hide();
  CurrentTimer += Time().delta();
}

}  // namespace drovik
