// Building the directory list from a path and reading a path back from it.
#include "ui/directory_list.h"

#include "platform/dos/dos_attributes.h"
#include "platform/runtime/int_text.h"
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/user.h"
#include "ui/directory_search.h"
#include "ui/list_item_support.h"

int32_t curItem = 0;

namespace {

constexpr int kDirList = 6;
constexpr int kLevelDigits = 3;

// An empty text gives the backslash of a root, so that the walk in
// DirFromDirList puts a separator after every name.
ShortString AppendSlash(const ShortString& sDir) {
  if (!sDir.empty() && sDir.back() == '\\') return sDir;
  return sDir + '\\';
}

ShortString AsciiLowerCase(ShortString text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
  return text;
}

void AddItem(HWND hDir, const ShortString& item) {
  SendMessage(hDir, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(StrPChar(item)));
}

}  // namespace

ShortString DirItemName(const ShortString& item) { return WithoutPictureNumber(item).substr(kLevelDigits); }

ShortString PadZero(int32_t Num, int Count) {
  ShortString text = IntToStr(Num);
  while (static_cast<int>(text.size()) < Count && text.size() < ShortString::kMaxLength) text = "0" + text;
  return text;
}

void ReadSubdirectories(HWND hDir, const ShortString& ParentDirectory) {
  for (DirectorySearch search(AppendSlash(ParentDirectory) + "*.*", faDirectory); search.Found(); search.Next()) {
    const DosSearchEntry& entry = search.Entry();
    if ((entry.attributes & faDirectory) && entry.name != "." && entry.name != "..")
      AddItem(hDir, "999" + entry.name + "|6");
  }
}

void BuildDirList(HWND hwndDlg, const ShortString& Directory) {
  int32_t level = 0;
  LRESULT current = -1;
  ShortString rest = Directory;
  HWND hDir = GetDlgItem(hwndDlg, kDirList);
  SendMessage(hDir, WM_SETREDRAW, FALSE, 0);
  SendMessage(hDir, LB_RESETCONTENT, 0, 0);
  if (!Directory.empty()) {
    // A path ending in a backslash (a root, say) is shown whole as the current item.
    if (Directory.back() != '\\') {
      for (size_t slash = rest.find('\\'); slash != ShortString::npos; slash = rest.find('\\'), ++level) {
        ShortString name = rest.substr(0, slash);
        if (level == 0) name = AsciiLowerCase(name + '\\');
        rest.erase(0, slash + 1);
        AddItem(hDir, PadZero(level, kLevelDigits) + name + "|7");
      }
    }
    AddItem(hDir, PadZero(level, kLevelDigits) + rest + "|8");
    current = SendMessage(hDir, LB_GETCOUNT, 0, 0) - 1;
  }
  ReadSubdirectories(hDir, Directory);
  if (current >= 0) SendMessage(hDir, LB_SETCURSEL, static_cast<WPARAM>(current), 0);
  SendMessage(hDir, WM_SETREDRAW, TRUE, 0);
}

ShortString DirFromDirList(HWND hDir) {
  ShortString result;
  int32_t index = SendMessage(hDir, LB_GETCURSEL, 0, 0);
  while (index > -1) {
    result = AppendSlash(DirItemName(ListItemText(hDir, LB_GETTEXT, index))) + result;
    // From a child the walk goes on at the current item; the path items below
    // it are taken one by one.
    do --index;
    while (index > curItem);
  }
  // A bare root keeps its backslash.
  if (result.size() > 3) result.erase(result.size() - 1);
  return result;
}
