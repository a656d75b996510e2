/*
 * Defines the three dialog templates as constant data and registers each one under a resource
 * name: the main extraction dialog, the create-directory dialog and the progress dialog. Each
 * template gives its style, its position and size in dialog units, an optional window class, a
 * caption and a list of items. Each item gives its control ID, control class, text, x, y, width,
 * height and style.
 */
#include "resources/dialog_templates.h"

#include "platform/win16/constants.h"
#include "platform/win16/dialogs/dialog_template.h"

namespace {

// Every control is a visible child; each item adds its own class-specific styles on top of this.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// 65535 is the 16-bit form of -1. It is used here for the labels and the group box, which are
// never addressed by ID.
constexpr uint16_t kNoId = 65535;

// Only this template sets class_name, so only the main dialog names a window class of its own.
const DialogTemplate kMainDialog{
    .style = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
    .x = 19, .y = 39, .cx = 219, .cy = 142,
    .class_name = "QZWndClass",
    .caption = "Vorpa Self Extractor",
    .items = {
        {kNoId, "STATIC", "&Extract files to:", 8, 6, 60, 8, kChild | SS_LEFT},
        {5, "COMBOBOX", "", 8, 19, 122, 67,
         kChild | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {6, "LISTBOX", "", 8, 36, 122, 100,
         kChild | LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL |
             WS_TABSTOP},
        {1, "BUTTON", "Extract", 140, 7, 73, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {2, "BUTTON", "Cancel", 140, 25, 73, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
        {kNoId, "BUTTON", "Restore", 138, 44, 77, 55, kChild | BS_GROUPBOX | WS_TABSTOP},
        {3, "BUTTON", "Directory &Names", 143, 56, 67, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {7, "BUTTON", "File &Date/time", 143, 70, 68, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {8, "BUTTON", "File &Attributes", 143, 84, 68, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {4, "BUTTON", "&Overwrite existing", 140, 103, 69, 12, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {9, "BUTTON", "&Create Dir...", 140, 121, 73, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    }};

const DialogTemplate kCreateDirectoryDialog{
    .style = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
    .x = 6, .y = 15, .cx = 207, .cy = 45,
    .caption = "Create Directory",
    .items = {
        {1, "STATIC", "Current directory ", 6, 7, 137, 17, kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP},
        {kNoId, "STATIC", "&Name:", 6, 28, 22, 8, kChild | SS_LEFT | WS_GROUP},
        {2, "EDIT", "", 31, 26, 113, 12, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP},
        {3, "BUTTON", "OK", 148, 6, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {4, "BUTTON", "Cancel", 148, 24, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    }};

// Unlike the other two templates this one has no WS_SYSMENU, so its caption has no system menu.
// Item 2 is owner-drawn, so its parent paints it.
const DialogTemplate kProgressDialog{
    .style = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION,
    .x = 50, .y = 93, .cx = 207, .cy = 57,
    .caption = "Progress",
    .items = {
        {3, "BUTTON", "Cancel", 78, 36, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
        {1, "STATIC", "", 6, 5, 195, 9, kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP},  // names shown with any '&'
        {2, "BUTTON", "", 5, 14, 196, 14, kChild | BS_OWNERDRAW},
    }};

}  // namespace

void InstallDialogTemplates() {
  RegisterDialogTemplate("QZWNDCLASS", kMainDialog);
  RegisterDialogTemplate("QZCREATEDIALOG", kCreateDirectoryDialog);
  RegisterDialogTemplate("QZPROGRESSCLASS", kProgressDialog);
}
