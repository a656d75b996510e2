/*
 * Finds the archive's directory in the program's own file and turns its entries into lines of the
 * string list. String resource 1 gives the directory's offset, and the module file name gives the
 * file. Every entry is checked (name, timestamp, line length) before it is appended. When the list
 * ends, the file position becomes FStartOffset. Every exception from the reading becomes one "not
 * a valid archive" message box.
 */
#include "archive/read_archive_directory.h"

#include "archive/directory_reader.h"
#include "archive/entry_line.h"
#include "archive/entry_name_check.h"
#include "archive/extraction_state.h"
#include "archive/string_list.h"
#include "archive/timestamp_check.h"
#include "platform/dos/dos_handles.h"
#include "platform/dos/dos_path.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/int_text.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"

namespace {

// Also the length limit passed to LoadString and GetModuleFileName. The buffer holds one more byte
// for the terminator.
constexpr int kBufferSize = 255;
// This DOS open mode is read access combined with deny-none sharing.
constexpr uint8_t kOpenReadDenyNone = 0x40;

// Closes the program's file on every way out.
class FileHandle {
 public:
  explicit FileHandle(HFILE handle) : handle_(handle) {}
  // A failed open gives a negative handle, which is not closed.
  ~FileHandle() {
    if (handle_ >= 0) _lclose(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HFILE get() const { return handle_; }

 private:
  HFILE handle_;
};

// The file stores name, size, compressed size, data offset, attributes and timestamp in that
// order, while the line puts the data offset last.
void ReadEntry(HFILE handle) {
  ShortString name = rdrReadString(handle);
  if (!IsSafeEntryName(name)) rdrError();
  int32_t size = rdrReadInteger(handle);
  int32_t compressed_size = rdrReadInteger(handle);
  int32_t data_offset = rdrReadInteger(handle);
  // Only the low 16 bits are kept, with their pattern unchanged: 0x18020 becomes 0x8020, which is
  // -32736.
  auto attributes = static_cast<int16_t>(rdrReadInteger(handle) & 0xFFFF);
  auto timestamp = static_cast<double>(rdrReadFloat(handle));
  if (!IsStorableTimestamp(timestamp)) rdrError();
  std::string line = EntryLine(name, size, compressed_size, attributes, timestamp, data_offset);
  // A cut line would lose or shorten its last fields.
  if (line.size() > ShortString::kMaxLength) rdrError();
  StrAddString(ShortString(line));
}

// A failed open leaves a negative handle, whose first read falls short.
void ReadDirectory(HFILE handle, int32_t archive_offset) {
  // Origin 0 seeks from the file's start. Any position other than archive_offset means the file is
  // too short or the handle is bad.
  if (_llseek(handle, archive_offset, 0) != archive_offset) rdrError();
  rdrReadListBegin(handle);
  while (!rdrEndOfList(handle)) ReadEntry(handle);
  rdrReadListEnd(handle);
  // A seek of 0 from the current position reports where the list end marker stopped, which is the
  // data area's first byte.
  int32_t data_start = _llseek(handle, 0, 1);
  if (data_start < 0) rdrError();
  FStartOffset = data_start;
}

}  // namespace

bool ReadArchiveDirectory() {
  bool error = false;
  HeapBlock<char> buffer(kBufferSize + 1);
  // A missing resource leaves the buffer as LoadString fills it, and StrToInt then decides what
  // happens.
  LoadString(GetProgramInstance(), 1, buffer.get(), kBufferSize);
  int32_t archive_offset = StrToInt(buffer.get());
  GetModuleFileName(GetProgramInstance(), buffer.get(), kBufferSize);
  FFileName = buffer.get();
  // A program file that no drive reaches within what DOS passes on is no broken archive.
  if (FFileName.size() > kDosPathLimit) {
    const std::string text = "Path too long.\r\n" + FFileName.str();
    MessageBox(0, text.c_str(), "Error", MB_ICONEXCLAMATION | MB_OK);
    return false;
  }
  FileHandle file(DosOpen(FFileName.view(), kOpenReadDenyNone));
  try {
    ReadDirectory(file.get(), archive_offset);
  } catch (...) {
    MessageBox(0, "This is not a valid archive file", "Error", MB_ICONEXCLAMATION | MB_OK);
    error = true;
  }
  return !error;
}
