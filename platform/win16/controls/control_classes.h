#pragma once
// The standard control classes: BUTTON, STATIC, EDIT, LISTBOX, COMBOBOX, and
// the drop-down list of a combo box. The dialog manager registers them before
// it makes its first control; registering again does nothing.
#include "platform/win16/constants.h"

void RegisterControlClasses();

LRESULT ButtonWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT EditWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT ListBoxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT ComboBoxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Class of the combo box's dropped list: a list box in a popup window that
// reports to the combo box instead of a parent.
constexpr const char* kComboListClass = "ComboLBox";

// Messages the controls use among themselves.
constexpr UINT BM_CLICK = WM_USER + 96;            // a click, as if by the mouse
constexpr UINT LB_SETNOTIFYWINDOW = WM_USER + 97;  // wp: the combo box a dropped list works for
// What a combo box's list tells the combo box beyond LBN_SELCHANGE.
constexpr WORD kComboListPicked = 0x7F01;     // the pointer was released on an item
constexpr WORD kComboListDismissed = 0x7F02;  // a press outside the list
