#pragma once

#include "platform/widgets/image.h"

namespace drovik::kit {

// Keeps a tile light while its picture is at full colour, and dark while the picture is greyed. An
// earned bonus is written in dark type and an unearned one in pale, so each needs its own ground.
void LightWith(Image& tile, const Image& picture);

}  // namespace drovik::kit
