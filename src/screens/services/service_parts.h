#pragma once

#include <functional>

#include "screens/kit/panels.h"

namespace drovik {

class StartPopup;

// While `watcher` is shown, keeps `target` shown exactly when `condition` holds.
void ShowWhile(Object& watcher, Object& target, std::function<bool()> condition);

// A card with a ribbon that hangs in the sky, so that the street can be played meanwhile. While
// `holder` is shown it springs up whenever `its_turn` holds, since the cards of a start come one at
// a time.
Object& AddSkyCard(Object& holder, const Rect& place, std::string title,
                   std::function<bool()> its_turn);

// The popup's "do not show again" tick box, with its caption.
void AddDoNotShowAgain(Object& parent, const Rect& place, StartPopup& popup);

// Has the number of an amount shrink as far as it can before it wraps.
void KeepToOneLine(Text& amount);

// A sky-blue frame in which a picture floats before a glow.
Object& AddShowcase(Object& parent, const Rect& place, Sprite picture);

}  // namespace drovik
