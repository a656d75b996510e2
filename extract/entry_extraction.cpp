#include "extract/entry_extraction.h"

#include <cstdint>

#include "archive/entry_line.h"
#include "archive/extraction_state.h"
#include "archive/string_list.h"
#include "codec/decoder.h"
#include "extract/directory_creation.h"
#include "extract/dos_timestamp.h"
#include "extract/error_box.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_handles.h"
#include "platform/dos/dos_path.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/float_text.h"
#include "platform/runtime/int_text.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"

namespace {

ShortString Field(const ShortString& line, int16_t item) { return GetItem(line, "\t", item); }

// The text up to and including the last '\' or ':'.
ShortString DirectoryPart(const ShortString& path) {
  size_t cut = path.find_last_of("\\:");
  return cut == ShortString::npos ? ShortString() : path.substr(0, cut + 1);
}

void DeleteExisting(const ShortString& sFile) {
  DosSetAttributes(sFile.view(), 0);
  DosDelete(sFile.view());
}

// Closes the target file also when an exception leaves the decoder.
class OutputFileGuard {
 public:
  OutputFileGuard() = default;
  ~OutputFileGuard() { Close(); }
  OutputFileGuard(const OutputFileGuard&) = delete;
  OutputFileGuard& operator=(const OutputFileGuard&) = delete;
  void Close() {
    if (FOutputFile >= 0) _lclose(FOutputFile);
    FOutputFile = HFILE_ERROR;
  }
};

// How the decoding of the current entry ended: a write that failed, a cancel
// that came before the entry's data were all read, or data that decoded to
// another length than the entry states.
TEntryEnd EndOfDecoding() {
  if (FOutputStop == TOutputStop::WriteFailed) return TEntryEnd::Stopped;
  if (FCancel && (FFileTotal < FFileSize || FFileWritten != FFileLength)) return TEntryEnd::Cancelled;
  if (FOutputStop == TOutputStop::SizePassed || FFileWritten != FFileLength) return TEntryEnd::Damaged;
  return TEntryEnd::Complete;
}

// Shows the "Error" box and stops the run: no further entry starts and
// SelfExtract answers False.
void StopRun(const char* what, const ShortString& subject) {
  ShowErrorBox(what, subject);
  FCancel = true;
}

}  // namespace

ShortString AppendSlash(const ShortString& sDir) {
  if (sDir.empty() || sDir.back() == '\\') return sDir;
  return sDir + "\\";
}

ShortString TargetPath(const ShortString& sPath, const ShortString& sFile, bool bUseDirs) {
  ShortString result = AppendSlash(sPath);
  if (bUseDirs) {
    result += sFile.front() == '\\' ? sFile.view().substr(1) : sFile.view();
  } else {
    size_t cut = sFile.find_last_of("\\:");
    result += cut == ShortString::npos ? sFile.view() : sFile.view().substr(cut + 1);
  }
  return result;
}

ShortString MakePath(const ShortString& sPath, const ShortString& sFile, bool bUseDirs) {
  ShortString result = TargetPath(sPath, sFile, bUseDirs);
  ForceDirectory(DirectoryPart(result));
  return result;
}

void FileExist(const ShortString& FileName, TFileExistAction& Action) {
  switch (MessageBox(0, StrPChar(FileName + " exists. Overwrite?"), "File Exists", MB_ICONQUESTION | MB_YESNOCANCEL)) {
    case IDYES: Action = eaOverwrite; break;
    case IDNO: Action = eaSkip; break;
    case IDCANCEL: Action = eaCancel; break;
    default: break;
  }
}

bool CheckForExistingFile(const ShortString& sFile, bool bOverwrite) {
  if (!DosFileExists(sFile.view())) return true;
  if (bOverwrite) {
    DeleteExisting(sFile);
    return true;
  }
  TFileExistAction action = eaOverwrite;
  FileExist(sFile, action);
  switch (action) {
    case eaOverwrite: DeleteExisting(sFile); return true;
    case eaSkip: return false;
    case eaCancel: FCancel = true; return false;
  }
  return false;
}

TEntryEnd DoDecompress(const ShortString& sFile, int32_t lCompSize, uint32_t lDate, int16_t iAttrs, int32_t lOffset,
                       bool bOverwrite, bool bRestoreAttr, bool bRestoreDate) {
  if (!CheckForExistingFile(sFile, bOverwrite)) return TEntryEnd::Skipped;
  OutputFileGuard output;
  const int16_t handle = DosCreate(sFile.view());
  FOutputFile = handle < 0 ? HFILE_ERROR : handle;
  if (FOutputFile < 0) {
    StopRun("Error writing file.", sFile);
    return TEntryEnd::Stopped;
  }
  FFileTotal = 0;
  FFileSize = lCompSize;
  FCurrentFile = sFile;
  FFileWritten = 0;
  FOutputStop = TOutputStop::None;
  // An offset that puts the data before the file's start gives the entry no
  // input, rather than whatever the last read left the position at.
  const int64_t position = int64_t{FStartOffset} + lOffset;
  if (position < 0 || position > INT32_MAX || _llseek(FInputFile, static_cast<LONG>(position), 0) != position)
    FFileSize = 0;
  Decompress();
  const TEntryEnd end = EndOfDecoding();
  // Date and attributes go to the file still open: its name need not be
  // looked up twice more. Nothing is written after them, so they stay.
  if (end == TEntryEnd::Complete) {
    if (bRestoreDate) DosSetDateTime(static_cast<int16_t>(FOutputFile), lDate);
    if (bRestoreAttr) DosSetHandleAttributes(static_cast<int16_t>(FOutputFile), static_cast<uint16_t>(iAttrs));
  }
  output.Close();
  // A file cut short keeps no place among the finished ones: with its real
  // name, date and attributes it would pass for the archived file.
  if (end != TEntryEnd::Complete) {
    DosDelete(sFile.view());
    if (end == TEntryEnd::Stopped) StopRun("Error writing file.", sFile);
  }
  return end;
}

void DecompressFileNumber(int16_t iIndex, const ShortString& OutputDirectory, bool bUseDirectories,
                          bool bOverwrite, bool bRestoreAttr, bool bRestoreDate) {
  const ShortString directory = AppendSlash(OutputDirectory);
  const ShortString line = StrGetItem(iIndex);
  const ShortString name = Field(line, 1);
  const int32_t size = StrToInt(Field(line, 2).view());
  const int32_t compressed_size = StrToInt(Field(line, 3).view());
  const auto attributes = static_cast<int16_t>(StrToInt(Field(line, 4).view()) & 0xFFFF);
  const double timestamp = StrToFloat(Field(line, 5).view());
  const int32_t offset = StrToInt(Field(line, 6).view());

  // The file services would cut a longer path into another file's name.
  const ShortString target = TargetPath(directory, name, bUseDirectories);
  if (target.size() > kDosPathLimit) {
    StopRun("Path too long.", target);
    return;
  }
  // A file where the entry needs a directory (an earlier entry "a" before
  // "a\b", or the user's own) fails this entry, not the program.
  ShortString path;
  try {
    path = MakePath(directory, name, bUseDirectories);
  } catch (const Exception&) {
    StopRun("Error writing file.", target);
    return;
  }
  const uint32_t date = DateTimeToDosDateTime(timestamp);
  FFileLength = size;
  if (DoDecompress(path, compressed_size, date, attributes, offset, bOverwrite, bRestoreAttr, bRestoreDate) ==
      TEntryEnd::Damaged)
    StopRun("The archive is damaged.", name);
}
