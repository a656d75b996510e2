#pragma once
// One archive entry from its line in the string list to a target file: the
// target path, its directories, an existing file of that name, the decoding,
// and the stored date, time and attributes.
#include <cstdint>

#include "platform/runtime/short_string.h"

enum TFileExistAction : uint8_t { eaOverwrite = 0, eaSkip = 1, eaCancel = 2 };

// Entry iIndex (from 0) under OutputDirectory. Conversion errors of the entry
// line raise; nothing is created for the entry before its fields are
// converted and its path is known to fit. A directory that cannot be made, a
// failed write and damaged data stop the run with an "Error" box.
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

// How DoDecompress left its entry. Only a Complete entry keeps its file
// (with the stored date and attributes as asked); the file of a Cancelled,
// Stopped or Damaged one is deleted.
enum class TEntryEnd : uint8_t {
  Skipped,    // not written: No or Cancel to "File Exists"
  Cancelled,  // cut short by a cancel
  Stopped,    // the file could not be created or written; the run stops with its box
  Damaged,    // the data decode to another length than the entry states
  Complete,
};

// Writes one target file from the compressed data at lOffset of the data
// area; FFileLength holds the entry's stated uncompressed size.
TEntryEnd DoDecompress(const ShortString& sFile, int32_t lCompSize, uint32_t lDate, int16_t iAttrs, int32_t lOffset,
                       bool bOverwrite, bool bRestoreAttr, bool bRestoreDate);
