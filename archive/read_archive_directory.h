#pragma once
// Finds the archive inside the program's own file and reads its directory
// into the string list as entry lines.

// Expects StrInitStrings to have run. True after every entry was appended
// and FFileName and FStartOffset were set. False after an invalid directory,
// which it has reported itself in a message box. A string resource 1 that is
// not a number raises EConvertError, and heap exhaustion for its buffer
// EOutOfMemory; neither is caught here.
bool ReadArchiveDirectory();
