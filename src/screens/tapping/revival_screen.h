#pragma once

namespace drovik {

class Object;

// The popup resource: what a revival would give, its confirmation and its animation.
void BuildRevivalScreen(Object& window);

}  // namespace drovik
