/*
 * Keeps the single active display back end in a function-local static slot and fills that slot
 * lazily. ActiveDisplay fills an empty slot from the environment, choosing the headless back end
 * or an X window, and exits if no display opens. OpenUserDisplay fills the slot only with an X
 * window and reports any failure instead of exiting. SetActiveDisplay swaps in any back end. All
 * of these share the one slot, so whichever call fills it first decides the back end the others
 * see.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win16/display/display_backend.h"
#include "platform/win16/display/headless_display.h"
#include "platform/win16/display/xcb_display.h"

namespace {
std::unique_ptr<DisplayBackend>& Slot() {
  static std::unique_ptr<DisplayBackend> backend;
  return backend;
}

bool HeadlessChosen() {
  const char* choice = std::getenv("VORPA_DISPLAY");
  return choice && std::strcmp(choice, "headless") == 0;
}

std::unique_ptr<DisplayBackend> BackendFromEnvironment() {
  if (HeadlessChosen()) return std::make_unique<HeadlessDisplay>();
  std::string error;
  std::unique_ptr<DisplayBackend> window = OpenXcbDisplay(&error);
  if (!window) {
    std::fprintf(stderr,
                 "This program needs a display: %s\n"
                 "Start it in a graphical session (or set VORPA_DISPLAY=headless for tests).\n",
                 error.c_str());
    std::exit(1);
  }
  return window;
}
}  // namespace

DisplayBackend& ActiveDisplay() {
  // A back end already installed by SetActiveDisplay or OpenUserDisplay is kept; only an empty
  // slot triggers the choice from the environment.
  if (!Slot()) Slot() = BackendFromEnvironment();
  return *Slot();
}

bool OpenUserDisplay(std::string* why) {
  if (HasActiveDisplay()) return true;
  if (HeadlessChosen()) {
    *why = "VORPA_DISPLAY=headless keeps the screen in memory";
    return false;
  }
  std::unique_ptr<DisplayBackend> window = OpenXcbDisplay(why);
  if (!window) return false;
  Slot() = std::move(window);
  return true;
}

bool HasActiveDisplay() { return Slot() != nullptr; }

std::unique_ptr<DisplayBackend> SetActiveDisplay(std::unique_ptr<DisplayBackend> backend) {
  // After the swap, `backend` holds the old back end, or nullptr when none was installed, and the
  // caller receives it.
  Slot().swap(backend);
  return backend;
}
