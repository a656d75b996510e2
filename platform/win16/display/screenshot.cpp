/*
 * Saves the current virtual screen surface as a PNG file through the GDI PNG writer, answering
 * whether it succeeded.
 */
#include "platform/win16/display/screenshot.h"

#include "platform/win16/gdi/png_writer.h"

bool SaveScreenshot(const char* path) { return win16::gdi::WritePng(ScreenSurface(), path); }
