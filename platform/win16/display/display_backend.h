#pragma once
// The display back ends behind one interface. The window manager takes input
// from the active back end and hands it the virtual screen to show; everything
// else (windows, hit testing, painting) is the same whichever one runs.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/win16/gdi/device.h"

// One piece of raw input, already in virtual-screen coordinates and virtual keys.
struct InputEvent {
  enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, CloseRequest };
  Kind kind = Kind::MouseMove;
  POINT pt;            // mouse position on the virtual screen (mouse kinds)
  int button = 1;      // 1 left, 2 right (MouseDown, MouseUp)
  uint16_t vk = 0;     // virtual key (KeyDown, KeyUp)
  // The character (code page 1252) the key types in the host's keyboard
  // layout with the modifiers of the moment (KeyDown); 0 leaves it to
  // TranslateMessage's US layout.
  uint8_t ch = 0;
  uint32_t time = 0;   // milliseconds on the back end's clock
};

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  // Takes the next input. With `wait` set and nothing pending it waits for some;
  // returns false when there is none.
  virtual bool NextInput(InputEvent* event, bool wait) = 0;
  // Shows the virtual screen as it is now.
  virtual void Present(const Surface& screen) = 0;
  // The host window's title follows the active window's caption.
  virtual void SetTitle(const char* title) = 0;
  // Milliseconds; message times and double-click timing use this clock.
  virtual uint32_t Now() = 0;
};

// The active back end. The first call without one chooses it from the
// environment: VORPA_DISPLAY=headless selects the in-memory back end, anything
// else the X window. Without a usable display the program says so on
// standard error and exits with code 1.
DisplayBackend& ActiveDisplay();
// For a program that has a second way to work: makes the window back end
// active and answers true when a display opens that a person can see;
// otherwise answers false with the reason in `why`, printing nothing.
// VORPA_DISPLAY=headless counts as no display here.
bool OpenUserDisplay(std::string* why);
bool HasActiveDisplay();
// Installs a back end (nullptr removes it); returns the previous one.
std::unique_ptr<DisplayBackend> SetActiveDisplay(std::unique_ptr<DisplayBackend> backend);
