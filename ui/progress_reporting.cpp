#include "ui/progress_reporting.h"

#include <algorithm>
#include <array>

#include "platform/runtime/int_text.h"
#include "platform/runtime/interrupt_guard.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"

namespace {

// The directory text never grows past what the file system would take anyway.
constexpr size_t kMaxDirectoryText = 79;

ShortString Cut(std::string_view s) { return ShortString(s.substr(0, kMaxDirectoryText)); }

// The percentage of compressed bytes read. Multiplying first keeps the
// quotient exact at whole percents (29 of 100 is 29, not 28.999...).
int16_t Percent(int32_t TotalBytesWritten, int32_t TotalBytes) {
  if (TotalBytes == 0) return 100;  // nothing to read: the run is as good as done
  double share = static_cast<double>(TotalBytesWritten) * 100.0 / static_cast<double>(TotalBytes);
  return static_cast<int16_t>(static_cast<int64_t>(share));
}

// Shortening measures the name in a fresh DC; a run reports the same name for
// every block of an entry, so the last result is kept, with the control and
// the width it was measured for.
struct LastShortened {
  HWND control = 0;
  int width = 0;
  ShortString name;
  ShortString shortened;
};

const ShortString& Shortened(const ShortString& FileName) {
  static LastShortened last;
  const HWND control = GetDlgItem(hdlgProgress, 1);
  RECT client{};
  GetClientRect(control, &client);
  const int width = client.right - client.left;
  if (last.control != control || last.width != width || last.name != FileName) {
    ShortString lower = FileName;
    if (!lower.empty()) AnsiLowerBuff(&lower[0], static_cast<UINT>(lower.size()));
    last = {control, width, FileName, MinimizeName(lower)};
  }
  return last.shortened;
}

void ShowFileName(const ShortString& FileName) {
  const ShortString& shortened = Shortened(FileName);
  std::array<char, 255> shown{};
  GetDlgItemText(hdlgProgress, 1, shown.data(), static_cast<int>(shown.size()));
  // Same text: no repaint of the control.
  if (lstrcmpi(shown.data(), shortened.c_str()) != 0) SetDlgItemText(hdlgProgress, 1, StrPChar(shortened));
}

void ShowPercent(int16_t percent) {
  // The control's value is read unsigned, the percentage compared signed.
  UINT shown = GetDlgItemInt(hdlgProgress, 2, nullptr, TRUE);
  if (static_cast<int>(percent) != static_cast<int>(shown))
    SetDlgItemText(hdlgProgress, 2, StrPChar(IntToStr(percent)));
}

}  // namespace

void Progress(const ShortString& FileName, int32_t /*FileBytesWritten*/, int32_t /*FileBytes*/,
              int32_t TotalBytesWritten, int32_t TotalBytes, bool& Cancel) {
  ShowFileName(FileName);
  ShowPercent(Percent(TotalBytesWritten, TotalBytes));
  ProcessMessages();
  // A signal or the display lost ends the program once the run has removed
  // the entry under way, as Cancel does.
  if (Interrupted()) Cancel = true;
}

void ProcessMessages() {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    // A quit request during a run is dropped: the run must finish first.
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

ShortString MinimizeName(const ShortString& FileName) {
  HWND control = GetDlgItem(hdlgProgress, 1);
  WindowDC dc(control);  // no font of the control: measured in the DC's default font
  RECT client;
  GetClientRect(control, &client);
  const int width = client.right - client.left;

  size_t split = FileName.find_last_of("\\:");
  size_t name_start = split == ShortString::npos ? 0 : split + 1;
  ShortString directory = FileName.substr(0, name_start);
  const ShortString name = FileName.substr(name_start);
  ShortString drive;
  if (directory.size() >= 2 && directory[1] == ':') {
    drive = directory.substr(0, 2);
    directory = directory.substr(2);
  }

  ShortString candidate = FileName;
  while ((!drive.empty() || !directory.empty()) && TooBig(dc.get(), width, candidate)) {
    if (directory == "\\...\\") {
      drive = ShortString();
      directory = "...\\";
    } else if (directory.empty()) {
      drive = ShortString();
    } else {
      CutFirstDirectory(directory);
    }
    candidate = drive + directory.view() + name.view();
  }
  return candidate;
}

bool TooBig(HDC hdcCtrl, int Width, const ShortString& S) {
  DWORD extent = GetTextExtent(hdcCtrl, S.c_str(), static_cast<int>(S.size()));
  return static_cast<int>(LOWORD(extent)) > Width;
}

void CutFirstDirectory(ShortString& S) {
  if (S == "\\") {
    S = ShortString();
    return;
  }
  const bool rooted = S.front() == '\\';
  if (rooted) S = Cut(S.view().substr(1));
  // What an earlier cut left in front ("...\") goes, whatever it is.
  if (S.front() == '.') S = Cut(S.view().substr(std::min<size_t>(4, S.size())));
  size_t slash = S.find('\\');
  S = slash == ShortString::npos ? ShortString() : Cut(ShortString("...\\") + S.view().substr(slash + 1));
  if (rooted) S = Cut(ShortString("\\") + S.view());
}
