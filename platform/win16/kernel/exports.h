#pragma once
// The module's exported entries, found by ordinal the way GetProcAddress finds
// them. The program registers its window and dialog procedures here at
// start-up and takes them back from here wherever it hands one to the system.
#include "platform/win16/types.h"

using FARPROC = void (*)();

// Enters (or replaces) the entry with this ordinal.
void RegisterExport(WORD ordinal, FARPROC proc);
// name is MAKEINTRESOURCE(ordinal); the module exports by ordinal only, so a
// name given as text, an unknown ordinal or another instance give nullptr.
FARPROC GetProcAddress(HINSTANCE instance, const char* name);
