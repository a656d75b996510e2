/*
 * Builds the fixture behind the sample dialog tests. SetUp registers a static template under
 * "SampleDialog", and Open creates it with a dialog procedure that writes every WM_DRAWITEM and
 * WM_COMMAND into two function-local static vectors before answering. The input helpers inject
 * keys and mouse actions through the headless display and then call Pump, which drains the queue
 * through IsDialogMessage. DrawsFor, CommandsFrom and TakeCommands read those shared logs, so
 * tests clear them before the actions they want to check.
 */
#include "tests/win16/dialogs/sample_dialog.h"

#include <cctype>
#include <filesystem>

#include "platform/win16/dialogs/dialog_template.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const DialogTemplate& SampleTemplate() {
  // Built once and shared by every test, with all positions in dialog units; 65535 marks items
  // that are never looked up by id.
  static const DialogTemplate t{
      .style = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
      .x = 19, .y = 39, .cx = 219, .cy = 170,
      .caption = "Sample Extractor",
      .items = {
          {65535, "STATIC", "&Extract files to:", 8, 6, 60, 8, kChild | SS_LEFT},
          {kCombo, "COMBOBOX", "", 8, 19, 122, 67,
           kChild | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
          {kList, "LISTBOX", "", 8, 36, 122, 100,
           kChild | LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
          {kExtract, "BUTTON", "Extract", 140, 7, 73, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
          {kCancel, "BUTTON", "Cancel", 140, 25, 73, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
          {65535, "BUTTON", "Restore", 138, 44, 77, 55, kChild | BS_GROUPBOX | WS_TABSTOP},
          {kNames, "BUTTON", "Directory &Names", 143, 56, 67, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
          {kDates, "BUTTON", "File &Date/time", 143, 70, 68, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
          {kAttributes, "BUTTON", "File &Attributes", 143, 84, 68, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
          {kOverwrite, "BUTTON", "&Overwrite existing", 140, 103, 69, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
          {65535, "STATIC", "Na&me:", 140, 118, 22, 8, kChild | SS_LEFT | WS_GROUP},
          {kEdit, "EDIT", "", 162, 116, 51, 12, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP},
          {kCreateDir, "BUTTON", "&Create Dir...", 140, 132, 73, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
          {kBar, "BUTTON", "50", 8, 150, 205, 14, kChild | BS_OWNERDRAW},
      }};
  return t;
}

// Returned by reference so SetUp can assign a new brush and TearDown can delete it; WM_CTLCOLOR
// and DrawBar both use it, so it must outlive the dialog.
HBRUSH& FaceBrush() {
  static HBRUSH brush = 0;
  return brush;
}

// Items drawn as the program draws its lists: highlighted when exactly
// selected or drawn for a focus change, the focus rectangle only when given.
void DrawListItem(const DRAWITEMSTRUCT& dis) {
  // The equality test means a state of ODS_SELECTED|ODS_FOCUS drawn for ODA_SELECT gets window
  // colours, while any ODA_FOCUS draw is highlighted.
  bool highlight = dis.itemState == ODS_SELECTED || dis.itemAction == ODA_FOCUS;
  HBRUSH brush = CreateSolidBrush(GetSysColor(highlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  FillRect(dis.hDC, &dis.rcItem, brush);
  DeleteObject(brush);
  UINT get_text = dis.CtlType == ODT_COMBOBOX ? CB_GETLBTEXT : LB_GETTEXT;
  UINT get_count = dis.CtlType == ODT_COMBOBOX ? CB_GETCOUNT : LB_GETCOUNT;
  // An empty combo field arrives as item -1 taken as unsigned (0xFFFF), which is never below the
  // count, so only the background is filled.
  if (dis.itemID < static_cast<UINT>(SendMessage(dis.hwndItem, get_count, 0, 0))) {
    char text[256];
    SendMessage(dis.hwndItem, get_text, dis.itemID, reinterpret_cast<LPARAM>(text));
    SetBkMode(dis.hDC, TRANSPARENT);
    COLORREF old = SetTextColor(dis.hDC, GetSysColor(highlight ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT r = dis.rcItem;
    r.left += 4;
    DrawText(dis.hDC, text, -1, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    SetTextColor(dis.hDC, old);
  }
  // The focus rectangle is drawn only for a focus action that gains focus; a focus-loss draw just
  // repaints the item.
  if (dis.itemAction == ODA_FOCUS && (dis.itemState & ODS_FOCUS)) DrawFocusRect(dis.hDC, &dis.rcItem);
}

// The bar: a frame, the share given by the button's text filled.
void DrawBar(HWND hdlg, const DRAWITEMSTRUCT& dis) {
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  FrameRect(dis.hDC, &dis.rcItem, black);
  RECT inner = dis.rcItem;
  InflateRect(&inner, -1, -1);
  // The signed 16-bit value is widened through int16_t so that 0xFFFB reads as -5. For example,
  // text "50" with an inner width of 300 pixels gives filled.right = inner.left + 150.
  int percent = static_cast<int16_t>(GetDlgItemInt(hdlg, kBar, nullptr, TRUE));
  RECT filled = inner;
  filled.right = inner.left + (inner.right - inner.left) * percent / 100;
  HBRUSH fill = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
  FillRect(dis.hDC, &filled, fill);
  DeleteObject(fill);
  // The unfilled rest gets the face brush so the bar matches the dialog background.
  RECT rest{filled.right, inner.top, inner.right, inner.bottom};
  FillRect(dis.hDC, &rest, FaceBrush());
}

}  // namespace

std::vector<DRAWITEMSTRUCT>& DrawLog() {
  static std::vector<DRAWITEMSTRUCT> log;
  return log;
}

std::vector<Command>& CommandLog() {
  static std::vector<Command> log;
  return log;
}

BOOL SampleDialogProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // TRUE lets the system put the focus on the first tab stop, the combo box.
    case WM_INITDIALOG: return TRUE;
    case WM_CTLCOLOR:
      // Only buttons, labels and the dialog itself get the face brush; FALSE leaves edit and list
      // colours to the default.
      if (HIWORD(lp) == CTLCOLOR_BTN || HIWORD(lp) == CTLCOLOR_STATIC || HIWORD(lp) == CTLCOLOR_DLG) {
        SetBkMode(wp, TRANSPARENT);
        SetBkColor(wp, GetSysColor(COLOR_BTNFACE));
        return static_cast<BOOL>(FaceBrush());
      }
      return FALSE;
    case WM_DRAWITEM: {
      const auto& dis = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      // Logged before drawing so every request is recorded whatever its control type.
      DrawLog().push_back(dis);
      if (dis.CtlType == ODT_BUTTON) DrawBar(hdlg, dis);
      else DrawListItem(dis);
      return TRUE;
    }
    // Win16 packing: wp is the control id, LOWORD(lp) the control's handle, and HIWORD(lp) the
    // notification code.
    case WM_COMMAND: CommandLog().push_back({static_cast<int>(wp), static_cast<HWND>(LOWORD(lp)), HIWORD(lp)}); return TRUE;
    default: return FALSE;
  }
}

void SampleDialogTest::SetUp() {
  display = &UseHeadlessDisplay();
  ResetWindowSystem();
  DrawLog().clear();
  CommandLog().clear();
  // A fresh brush for each test; TearDown deletes it only after ResetWindowSystem has removed the
  // windows that use it.
  FaceBrush() = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  RegisterDialogTemplate("SampleDialog", SampleTemplate());
}

void SampleDialogTest::TearDown() {
  ResetWindowSystem();
  DeleteObject(FaceBrush());
}

HWND SampleDialogTest::Open() {
  dlg = CreateDialog(0, "SAMPLEDIALOG", 0, SampleDialogProc);
  // Lets the initial paint and focus notifications run before the test inspects anything.
  Pump();
  return dlg;
}

void SampleDialogTest::Pump() {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    // A quit message stops draining and leaves later messages queued.
    if (msg.message == WM_QUIT) return;
    if (!IsDialogMessage(dlg, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
}

void SampleDialogTest::TypeText(const std::string& text) {
  for (char c : text) {
    // For letters and digits the upper-case character is the virtual-key code; upper-case letters
    // are typed with Shift held.
    WORD vk = static_cast<WORD>(std::toupper(static_cast<unsigned char>(c)));
    if (std::isupper(static_cast<unsigned char>(c))) display->TypeKeyWith(VK_SHIFT, vk);
    else display->TypeKey(vk);
  }
  Pump();
}

POINT SampleDialogTest::At(int id, int x, int y) const {
  POINT pt{x, y};
  ClientToScreen(GetDlgItem(dlg, id), &pt);
  return pt;
}

void SampleDialogTest::DoubleClickAt(POINT screen) {
  display->Click(screen);
  // A 50 ms gap keeps the second click within the double-click interval, so list boxes report
  // LBN_DBLCLK.
  display->AdvanceClock(50);
  display->Click(screen);
  Pump();
}

std::vector<DRAWITEMSTRUCT> SampleDialogTest::DrawsFor(int id) const {
  std::vector<DRAWITEMSTRUCT> found;
  for (const DRAWITEMSTRUCT& d : DrawLog())
    if (static_cast<int>(d.CtlID) == id) found.push_back(d);
  return found;
}

std::vector<Command> SampleDialogTest::CommandsFrom(int id) const {
  std::vector<Command> found;
  for (const Command& c : CommandLog())
    if (c.id == id) found.push_back(c);
  return found;
}

Steps SampleDialogTest::TakeCommands() const {
  Steps notices;
  for (const Command& c : CommandLog()) {
    EXPECT_EQ(c.control, GetDlgItem(dlg, c.id)) << "command " << c.id;
    notices.push_back({c.id, c.code});
  }
  // The log is global, so this const method can still empty it for the next step.
  CommandLog().clear();
  return notices;
}

std::string SampleDialogTest::Screenshot(const char* name) const {
  std::filesystem::path dir = std::filesystem::path(VORPA_BUILD_DIR) / "gallery";
  std::filesystem::create_directories(dir);
  // Files go to <build dir>/gallery/dialog_<name>.png, and the directory is created if it is
  // missing.
  std::string path = (dir / (std::string("dialog_") + name + ".png")).string();
  EXPECT_TRUE(SaveScreenshot(path.c_str())) << path;
  return path;
}
