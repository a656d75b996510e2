#pragma once
// The interactive back end: a real SDL2 window showing the virtual screen,
// integer-scaled when the host screen has room, with mouse and keyboard mapped
// back to virtual-screen coordinates and virtual keys.
#include <memory>
#include <string>

#include "platform/win16/display/display_backend.h"

// Opens the window; on failure (no display: SDL would silently fall back to
// its offscreen driver) answers nullptr and the reason in `error`.
std::unique_ptr<DisplayBackend> OpenSdlDisplay(std::string* error);
