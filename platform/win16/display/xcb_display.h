#pragma once
// The interactive back end: an X window showing the virtual screen, scaled by
// a whole factor when the host screen has room, with the mouse mapped back to
// virtual-screen coordinates and keys through the server's keyboard mapping.
#include <memory>
#include <string>

#include "platform/win16/display/display_backend.h"

// Opens the window on the display named by DISPLAY; on failure answers
// nullptr and the reason in `error`.
std::unique_ptr<DisplayBackend> OpenXcbDisplay(std::string* error);
