#include "core/debug_mode.h"

#include "core/debug_option.h"

namespace drovik {

void DebugMode::OnClickDebugMode() {
  if (IS_DEBUG_MODE) debugOption->OpenWin();
}

}  // namespace drovik
