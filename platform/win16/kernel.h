#pragma once
// KERNEL services: the module, its resources and 16-bit handle file I/O.
#include "platform/win16/constants.h"

int GetModuleFileName(HINSTANCE instance, char* buffer, int size);
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);

HFILE _lopen(const char* path, int mode);
HFILE _lcreat(const char* path, int attributes);
LONG _llseek(HFILE file, LONG offset, int origin);
LONG _hread(HFILE file, void* buffer, LONG count);
LONG _hwrite(HFILE file, const void* buffer, LONG count);
HFILE _lclose(HFILE file);

UINT GetDriveType(int drive);
DWORD GetWinFlags();
UINT SetErrorMode(UINT mode);
UINT WNetGetConnection(const char* local_name, char* remote_name, UINT* size);

// Strings in the Windows (ANSI) character set.
int lstrcmpi(const char* a, const char* b);
int lstrlen(const char* s);
UINT AnsiLowerBuff(char* text, UINT length);
char* AnsiLower(char* text);
char* AnsiUpper(char* text);
void AnsiToOem(const char* ansi, char* oem);
void OemToAnsi(const char* oem, char* ansi);

// The one running program's instance handle.
HINSTANCE GetProgramInstance();
