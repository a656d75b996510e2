#pragma once
// One archive entry from its line in the string list to a target file: the
// target path, its directories, an existing file of that name, the decoding,
// and the stored date, time and attributes.
#include <cstdint>

#include "platform/runtime/short_string.h"

enum TFileExistAction : uint8_t { eaOverwrite = 0, eaSkip = 1, eaCancel = 2 };

// Entry iIndex (from 0) under OutputDirectory. Conversion errors of the entry
// line and directories that cannot be made raise; nothing is created for the
// entry before its fields are converted and its path is known to fit.
void DecompressFileNumber(int16_t iIndex, const ShortString& OutputDirectory, bool bUseDirectories,
                          bool bOverwrite, bool bRestoreAttr, bool bRestoreDate);

// sDir with a trailing backslash; an empty text stays empty.
ShortString AppendSlash(const ShortString& sDir);

// The target path of entry name sFile under sPath, without touching the disk:
// with bUseDirs the name less one leading backslash, else its file-name part.
ShortString TargetPath(const ShortString& sPath, const ShortString& sFile, bool bUseDirs);
// TargetPath, after making the directories it needs.
ShortString MakePath(const ShortString& sPath, const ShortString& sFile, bool bUseDirs);

// True when sFile may be written: it does not exist (to the existence test),
// or it was deleted after bOverwrite or a Yes. Cancel sets FCancel.
bool CheckForExistingFile(const ShortString& sFile, bool bOverwrite);

// Asks "<FileName> exists. Overwrite?"; a box that fails to appear leaves
// Action as it was.
void FileExist(const ShortString& FileName, TFileExistAction& Action);

// Writes one target file from the compressed data at lOffset of the data area.
// True when the entry was decoded to its end: not skipped, not cancelled, and
// created and written in full (a failure there stops the run with its box).
bool DoDecompress(const ShortString& sFile, int32_t lCompSize, uint32_t lDate, int16_t iAttrs, int32_t lOffset,
                  bool bOverwrite, bool bRestoreAttr, bool bRestoreDate);
