#pragma once
// Opens the X display named by DISPLAY without name services, which a
// statically linked program cannot load: the server's local socket, or TCP
// to localhost (what ssh -X sets), this machine's own name, or a numeric
// address, with the cookie from the Xauthority file.
#include <xcb/xcb.h>

#include <string>

struct XcbConnection {
  xcb_connection_t* connection = nullptr;  // nullptr when none was opened
  int screen = 0;
};

// On failure the connection is nullptr and `error` says why.
XcbConnection ConnectToDisplay(const char* display, std::string* error);
