#pragma once

namespace drovik {

class Alba20Msg;
class Object;
struct Stage;

// The popup that breaks gold per tap down, with the awakening tiles, and its side button.
Object& BuildBuffBoard(Stage& stage);
Alba20Msg& BuildAwakeningPopup(Stage& stage);

}  // namespace drovik
