#pragma once

#include <functional>

#include "screens/kit/panels.h"

namespace drovik {

class StartPopup;

// While `watcher` is shown, keeps `target` shown exactly when `condition` holds.
void ShowWhile(Object& watcher, Object& target, std::function<bool()> condition);

// The popup's "do not show again" tick box, with its caption.
void AddDoNotShowAgain(Object& parent, const Rect& place, StartPopup& popup);

// Has the number of an amount shrink as far as it can before it wraps.
void KeepToOneLine(Text& amount);

// A sky-blue frame in which a picture floats before a glow.
Object& AddShowcase(Object& parent, const Rect& place, Sprite picture);

}  // namespace drovik
