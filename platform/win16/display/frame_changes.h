#pragma once
// What changed between two frames of the virtual screen, so that a back end
// sends the server only that part: during an extraction only the progress
// dialog's name and bar change between frames.
#include <vector>

#include "platform/win16/gdi/device.h"

// The smallest rectangle holding every pixel of `frame` that differs from
// `previous` (a frame of the same size); empty when none does. A `previous`
// of another size counts as all different.
RECT ChangedArea(const Surface& frame, const std::vector<uint32_t>& previous);
