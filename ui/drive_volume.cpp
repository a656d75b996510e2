// The text shown beside a drive letter: its volume label or its network name.
#include <array>
#include <cstring>
#include <string_view>

#include "platform/dos/dos_attributes.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/kernel.h"
#include "ui/directory_search.h"
#include "ui/drive_list.h"

namespace {

constexpr UINT kConnectionBufferSize = 256;

ShortString AnsiLowerCase(ShortString text) {
  AnsiLowerBuff(&text[0], static_cast<UINT>(text.size()));
  return text;
}

// Keeps the system from prompting about an unreadable drive while the label
// is searched; the previous mode comes back on every way out.
class QuietCriticalErrors {
 public:
  QuietCriticalErrors() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
  ~QuietCriticalErrors() { SetErrorMode(previous_); }
  QuietCriticalErrors(const QuietCriticalErrors&) = delete;
  QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

 private:
  UINT previous_;
};

}  // namespace

ShortString VolumeID(char DriveChar) {
  QuietCriticalErrors quiet;
  ShortString pattern = "c:\\*.*";
  pattern[0] = DriveChar;
  DirectorySearch search(pattern, faVolumeID);
  if (!search.Found()) return "[No label]";
  ShortString label = search.Entry().name;
  if (size_t dot = label.find('.'); dot != ShortString::npos) label.erase(dot, 1);
  return "[" + AnsiLowerCase(label) + "]";
}

ShortString NetworkVolume(char DriveChar) {
  ShortString local_name;
  local_name += DriveChar;
  local_name += ':';
  std::array<char, kConnectionBufferSize> remote_name{};
  UINT size = kConnectionBufferSize;
  if (WNetGetConnection(StrPChar(local_name), remote_name.data(), &size) != WN_SUCCESS) return VolumeID(DriveChar);
  std::string_view name(remote_name.data(), strnlen(remote_name.data(), remote_name.size()));
  return AnsiLowerCase(ShortString(name));
}
