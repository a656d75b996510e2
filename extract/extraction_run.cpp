#include "extract/extraction_run.h"

#include <algorithm>

#include "archive/entry_line.h"
#include "archive/pchar_buffer.h"
#include "archive/read_archive_directory.h"
#include "archive/string_list.h"
#include "codec/byte_source_sink.h"
#include "extract/entry_extraction.h"
#include "extract/progress_reporter.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_handles.h"
#include "platform/dos/link_free_target.h"
#include "platform/runtime/int_text.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"

HFILE FInputFile = -1;
HFILE FOutputFile = -1;
int32_t FTotalBytes = 0;
int32_t FGrandTotal = 0;
int32_t FFileSize = 0;
int32_t FFileTotal = 0;
ShortString FCurrentFile;
bool FCancel = false;
int32_t FFileWritten = 0;
int32_t FFileLength = 0;
TOutputStop FOutputStop = TOutputStop::None;

namespace {

constexpr uint8_t kOpenReadDenyNone = 0x40;

// The file system's reason, in words a user knows.
ShortString OpenFailureText(int16_t dos_error) {
  switch (dos_error) {
    case kDosFileNotFound: return "File not found";
    case kDosPathNotFound: return "Path not found";
    case kDosTooManyOpenFiles: return "Too many open files";
    case kDosAccessDenied: return "File access denied";
    case kDosInvalidDrive: return "Invalid drive";
    default: return ShortString("I/O error ") + IntToStr(dos_error).view();
  }
}

void ShowErrorBox(const ShortString& text) { MessageBox(0, StrPChar(text), "Error", MB_ICONEXCLAMATION | MB_OK); }

// Sizes come from the archive: their sum, like the bytes read from
// overlapping entries, may pass what 32 bits hold; the counters stop there.
int32_t SaturatingAdd(int32_t total, int32_t amount) {
  const int64_t sum = int64_t{total} + amount;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t TotalCompressedSize() {
  int32_t total = 0;
  for (int32_t i = 0; i < StrGetCount(); ++i)
    total = SaturatingAdd(total, StrToInt(GetItem(StrGetItem(static_cast<int16_t>(i)), "\t", 3).view()));
  return total;
}

// Releases the entry lines on every way out of a run, the archive too once
// opened: an exception from an entry passes through here.
class RunResources {
 public:
  RunResources() { StrInitStrings(); }
  ~RunResources() {
    if (archive_open_) CloseArchive();
    StrEndStrings();
  }
  RunResources(const RunResources&) = delete;
  RunResources& operator=(const RunResources&) = delete;
  bool OpenArchiveFile() { return archive_open_ = OpenArchive(); }

 private:
  bool archive_open_ = false;
};

}  // namespace

bool SelfExtract(HWND hdlg, const ShortString& OutputDirectory, bool bUseDirectories, bool bOverwrite,
                 bool bRestoreAttr, bool bRestoreDate) {
  FCancel = false;
  hdlgProgress = hdlg;
  {
    RunResources run;
    if (!ReadArchiveDirectory()) return false;
    GetProc = GetBytes;
    PutProc = PutBytes;
    FGrandTotal = 0;
    FTotalBytes = TotalCompressedSize();
    if (!run.OpenArchiveFile()) return false;
    // No entry may reach outside the target through a link found below it.
    LinkFreeTarget links(OutputDirectory.view());
    for (int32_t entry = 0; entry < StrGetCount() && !FCancel; ++entry)
      DecompressFileNumber(static_cast<int16_t>(entry), OutputDirectory, bUseDirectories, bOverwrite, bRestoreAttr,
                           bRestoreDate);
  }
  const bool result = !FCancel;
  FCancel = false;
  return result;
}

void CancelExtract() { FCancel = true; }

bool OpenArchive() {
  const int16_t handle = DosOpen(FFileName.view(), kOpenReadDenyNone);
  FInputFile = handle < 0 ? HFILE_ERROR : handle;
  if (handle >= 0) return true;
  ShowErrorBox(ShortString("Error opening archive file.\r\n") + OpenFailureText(static_cast<int16_t>(-handle)).view());
  return false;
}

void CloseArchive() { _lclose(FInputFile); }

void GetBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got) {
  const int32_t remaining = FFileSize - FFileTotal;
  const auto count = static_cast<int16_t>(remaining > NBytes ? NBytes : remaining);
  LONG got = 0;
  if (!FCancel && FOutputStop == TOutputStop::None && count > 0) got = _hread(FInputFile, DTA, count);
  // A read error (-1) ends the entry like exhausted input.
  Bytes_Got = got > 0 ? static_cast<uint16_t>(got) : 0;
  FFileTotal += Bytes_Got;
  FGrandTotal = SaturatingAdd(FGrandTotal, Bytes_Got);
}

void PutBytes(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put) {
  Bytes_Put = 0;
  if (FOutputStop == TOutputStop::None) {
    if (int64_t{FFileWritten} + NBytes > FFileLength) {
      FOutputStop = TOutputStop::SizePassed;
    } else {
      const LONG written = _hwrite(FOutputFile, DTA, NBytes);
      if (written > 0) Bytes_Put = static_cast<uint16_t>(written);
      if (Bytes_Put != NBytes) FOutputStop = TOutputStop::WriteFailed;
      FFileWritten += Bytes_Put;
    }
  }
  if (ProgressReporter) ProgressReporter(FCurrentFile, FFileTotal, FFileSize, FGrandTotal, FTotalBytes, FCancel);
}

void StopRun(const char* what, const ShortString& subject) {
  ShowErrorBox(ShortString(what) + "\r\n" + subject.view());
  FCancel = true;
}
