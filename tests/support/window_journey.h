#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "hosts/desktop/graphics/window_canvas.h"
#include "hosts/desktop/window.h"
#include "support/journey.h"
#include "support/outside_client.h"
#include "support/spawned.h"
#include "support/virtual_screen.h"

namespace drovik {

// What the game is doing while its window changes size.
struct Situation {
  const char* name;
  bool late;           // the late game's save, else none
  const char* opened;  // the control whose screen is open, if any
  bool drumming;       // a finger taps the street all along, to keep a fever going
};

inline constexpr Situation kNewStreet{"NewStreet", false, {}, false};
inline constexpr Situation kMenuOpen{
    "NewGameWithAMenuOpen", false, {"OnClickMainMenuBtn:m_Alba"}, false};
inline constexpr Situation kFever{"LateGameInAFever", true, {}, true};

// A journey in the real window, on a display server of its own, which a second client of that
// server resizes and looks at from outside, as a player and a window manager would.
class WindowJourney : public Journey {
 public:
  struct Size {
    int width;
    int height;
  };

 protected:
  // `screen` is WIDTHxHEIGHTxDEPTH. With `managed`, a window manager frames the window, and its
  // frame's corner can be dragged.
  void OpenWindow(const char* screen, bool managed);
  // Starts the game and brings it into `situation`, in which the frames after it go on.
  void Begin(const Situation& situation);
  // One frame of the situation, drawn and shown as the frame loop does it.
  void PlayFrame();
  // Plays on until the size has been still for long enough to show parts again, and on while parts
  // are shown, then holds one picture still. Empty when parts were shown, the window then shows
  // what a whole redraw of it gives at `size`, and no X error came; else what went wrong.
  std::string Fault(Size size);
  // The fever that a drumming situation needs has not died down.
  bool StillInFever() const;

  OutsideClient& outside() { return *outside_; }
  const WindowCanvas& canvas() const { return *canvas_; }

 private:
  void OpenWindowOnce(const char* screen, bool managed);
  void Show(const DrawList& list);
  std::string Differences(const DrawList& still, Size size);

  const Situation* situation_ = &kNewStreet;
  std::optional<VirtualScreen> screen_;
  std::optional<Spawned> manager_;
  std::optional<SdlSubsystem> video_;
  std::optional<Window> window_;
  std::optional<WindowCanvas> canvas_;
  std::optional<OutsideClient> outside_;
};

}  // namespace drovik
