// Filling the drive list once and selecting the drive of curDir.
#include "ui/drive_list.h"

#include "platform/runtime/int_text.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/user.h"
#include "ui/directory_list.h"
#include "ui/list_item_support.h"
#include "ui/main_window.h"

namespace {

constexpr int kDriveList = 5;

char AsciiLowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Tries drive numbers 0 to 25 as letters a to z and adds one item per drive of a known kind,
// ending in "|" and a picture number; for example, a fixed disk C labelled WORK gives "c:
// [work]|2".
void BuildDriveList(HWND hwndDlg) {
  HWND combo = GetDlgItem(hwndDlg, kDriveList);
  char letter = 'a';
  // AddDrive reads letter by reference, so it uses the letter set for the current pass.
  auto AddDrive = [&letter](const ShortString& VolName, int DriveType) {
    ShortString item;
    item += letter;
    return item + ": " + VolName + "|" + IntToStr(DriveType);
  };
  for (int number = 0; number <= 25; ++number) {
    letter = static_cast<char>('a' + number);
    ShortString item;
    // A diskette drive is never touched while the list is filled: no label.
    switch (FindDriveType(number)) {
      // A diskette item has no label and no space: "a:|1".
      case DRIVE_REMOVABLE: item = ShortString(std::string_view(&letter, 1)) + ":|1"; break;
      case DRIVE_FIXED: item = AddDrive(VolumeID(letter), 2); break;
      case DRIVE_REMOTE: item = AddDrive(NetworkVolume(letter), 3); break;
      case DRIVE_CDROM: item = AddDrive(VolumeID(letter), 4); break;
      case DRIVE_RAMDISK: item = AddDrive(VolumeID(letter), 5); break;
      // A drive of no known kind adds no item.
      default: break;
    }
    if (!item.empty()) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(StrPChar(item)));
  }
}

void SetDirectory(HWND hwndDlg, bool bDirList) {
  HWND combo = GetDlgItem(hwndDlg, kDriveList);
  LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    ShortString item = ListItemText(combo, CB_GETLBTEXT, index);
    // The comparison folds case, so "c: [work]|2" matches a curDir of "C:\DATA".
    if (AsciiLowerChar(item.front()) == AsciiLowerChar(curDir.front()))
      SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  // The directory list is rebuilt only when asked; otherwise only the drive selection changes.
  if (bDirList) BuildDirList(hwndDlg, curDir);
}
