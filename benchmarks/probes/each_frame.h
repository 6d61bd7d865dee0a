#pragma once

#include "platform/engine/routine.h"

// A probe that plays the game defines this routine. It is resumed after every frame, whether or not
// that frame changed the picture. It is no routine of the scene, since a reload must not end it.
drovik::Routine ProbeRoutine();
