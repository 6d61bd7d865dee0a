#pragma once

namespace drovik {

class Alba20Msg;
class NaviButtons;
struct Stage;

// The window that breaks gold per tap down on one tab and shows the awakened workers on another,
// and its side button. Returns the tabs, which are on the window.
NaviButtons& BuildBuffBoard(Stage& stage);
// Closing it leaves a red dot on the tab of the awakened workers.
Alba20Msg& BuildAwakeningPopup(Stage& stage, NaviButtons& buff_tabs);

}  // namespace drovik
