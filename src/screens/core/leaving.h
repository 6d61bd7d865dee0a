#pragma once

namespace drovik {

// The two ways out of a game: the quit confirmation and the clear-all window.
void RegisterLeavingPopups();

}  // namespace drovik
