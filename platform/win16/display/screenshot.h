#pragma once
// PNG pictures of the whole virtual screen, for the screenshot gallery and tests.

// False when the file cannot be written.
bool SaveScreenshot(const char* path);
