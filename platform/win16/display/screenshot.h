#pragma once
// PNG pictures of the virtual screen, for the screenshot gallery and tests.
#include "platform/win16/gdi/device.h"

bool WritePng(const Surface& surface, const char* path);
// The whole virtual screen as it is now.
bool SaveScreenshot(const char* path);
