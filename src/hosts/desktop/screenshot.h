#pragma once

#include <filesystem>

#include "hosts/desktop/desktop_display.h"
#include "platform/ports/draw_list.h"

namespace drovik {

// Writes the canvas as a PNG file, one pixel to the unit. It needs no display.
bool SaveScreenshot(DesktopDisplay& display, const DrawList& list,
                    const std::filesystem::path& path);

}  // namespace drovik
