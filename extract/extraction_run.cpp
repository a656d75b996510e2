/*
 * SelfExtract reads the archive directory into the entry list, installs GetBytes and PutBytes as
 * the decoder's routines, and totals the compressed sizes for progress. It then opens the archive
 * and decompresses entries in order until the list ends or FCancel is set. RunResources frees the
 * list and closes the archive on every way out of that scope. CancelExtract only sets FCancel,
 * which the entry loop and GetBytes check.
 */
#include "extract/extraction_run.h"

#include "archive/entry_line.h"
#include "archive/extraction_state.h"
#include "archive/read_archive_directory.h"
#include "archive/string_list.h"
#include "codec/byte_source_sink.h"
#include "extract/entry_data.h"
#include "extract/entry_extraction.h"
#include "extract/error_box.h"
#include "extract/progress_reporter.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/dos_handles.h"
#include "platform/dos/link_free_target.h"
#include "platform/runtime/int_text.h"
#include "platform/win16/kernel.h"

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

// Sums field 3 of each entry line; saturation keeps large sizes from wrapping the total negative.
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
  // Records whether the open succeeded, so the destructor closes only a handle that was opened.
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
  // The result is taken after the scope has closed the archive and freed the list; clearing
  // FCancel keeps it from lingering after the run.
  const bool result = !FCancel;
  FCancel = false;
  return result;
}

void CancelExtract() { FCancel = true; }

bool OpenArchive() {
  const int16_t handle = DosOpen(FFileName.view(), kOpenReadDenyNone);
  FInputFile = handle < 0 ? HFILE_ERROR : handle;
  if (handle >= 0) return true;
  // A failed DosOpen gives the DOS error negated; negating it again selects the reason shown under
  // the caption.
  ShowErrorBox("Error opening archive file.", OpenFailureText(static_cast<int16_t>(-handle)));
  return false;
}

void CloseArchive() { _lclose(FInputFile); }
