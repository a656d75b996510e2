#pragma once
// Screenshots: a surface, or a rectangle of it, written as an RGB PNG file.
#include <string>

#include "platform/win16/gdi/device.h"

namespace win16::gdi {

// Returns false when the file cannot be written or the area is empty.
bool WritePng(const Surface& surface, const RECT& area, const std::string& path);
bool WritePng(const Surface& surface, const std::string& path);

}  // namespace win16::gdi
