#pragma once
// The .FON files compiled into the binary (generated at configure time, see platform/win16/gdi/CMakeLists.txt).
#include <cstdint>
#include <span>

std::span<const uint8_t> EmbeddedSansSerifFon();  // MS Sans Serif, 8, 10 and 12 point
std::span<const uint8_t> EmbeddedSystemFon();     // System, 10 point bold
