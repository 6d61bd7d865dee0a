#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

// Finding what is on screen, and where a finger would have to land on it.
namespace drovik {

// Parents first.
std::vector<Object*> AllShown(Object& root);
// Those whose path ends with `name`, in whole steps.
std::vector<Object*> AllShown(Object& root, std::string_view name);

// A point at which a finger would press the object, scrolling if need be. Lists stay scrolled only
// when that brought it within reach and `stay` is set.
std::optional<Vec2> ReachControl(Object& object, Object& root, bool stay);
// The same, for the first control of that name that can be reached.
std::optional<Vec2> ReachNamed(Object& root, std::string_view name, bool stay);

}  // namespace drovik
