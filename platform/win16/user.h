/*
 * Declares the USER calls the program makes, grouped as classes and windows, painting, the message
 * queue, dialogs and message boxes. Every window is named by a plain 16-bit handle, so a stale or
 * zero handle reaches the callee as it stands. Activation, focus and capture share one set of
 * process-wide state, and DefWindowProc leans on that state when a window is activated or closed.
 */
#pragma once
// USER services: window classes, windows, messages, dialogs, message boxes.
#include "platform/win16/constants.h"

// Classes and windows.
BOOL RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(const char* class_name, HINSTANCE instance);
HWND CreateWindow(const char* class_name, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL IsWindowVisible(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
void GetWindowRect(HWND hwnd, RECT* rect);
void GetClientRect(HWND hwnd, RECT* rect);
void ClientToScreen(HWND hwnd, POINT* pt);
void ScreenToClient(HWND hwnd, POINT* pt);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
HWND GetParent(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
// When hwnd lies in a top-level window that is not active, that window is activated first.
// WM_KILLFOCUS then goes to the old focus and WM_SETFOCUS to the new one. The call returns the
// previous focus, or 0 when hwnd is not a window. SetFocus(0) clears the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// Activates the top-level window containing hwnd and returns the window that was active before.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
// A handle that is not a window clears the capture. The previous capture is returned either way.
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
HWND WindowFromPoint(POINT pt);
// Walks the z-order: GW_CHILD gives the topmost child (the first created),
// GW_HWNDNEXT the sibling below.
HWND GetWindow(HWND hwnd, UINT relation);
BOOL IsChild(HWND parent, HWND hwnd);
// A child is only raised among its siblings, while a top-level window is also activated. Returns
// FALSE for a handle that is not a window.
BOOL BringWindowToTop(HWND hwnd);
// High bit set while the key is down (VK_SHIFT, VK_CONTROL, VK_MENU, ...).
int16_t GetKeyState(int virtual_key);
WORD SetClassWord(HWND hwnd, int index, WORD value);
int GetClassName(HWND hwnd, char* buffer, int size);
WORD GetClassWord(HWND hwnd, int index);
LONG_PTR GetWindowLong(HWND hwnd, int index);
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);
WORD GetWindowWord(HWND hwnd, int index);
WORD SetWindowWord(HWND hwnd, int index, WORD value);
void SetWindowText(HWND hwnd, const char* text);
int GetWindowText(HWND hwnd, char* buffer, int size);
int GetWindowTextLength(HWND hwnd);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Returns 0 for messages it does not handle and for handles that are not windows.
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
int GetSystemMetrics(int index);
COLORREF GetSysColor(int index);
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
HCURSOR SetCursor(HCURSOR cursor);
void MessageBeep(UINT type);

// Painting.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void ValidateRect(HWND hwnd, const RECT* rect);
void UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

// Messages.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void PostQuitMessage(int exit_code);
// Time (display clock, milliseconds) of the message GetMessage or PeekMessage took last.
LONG GetMessageTime();
UINT GetDoubleClickTime();

// Dialogs.
HWND CreateDialog(HINSTANCE instance, const char* template_name, HWND owner, DLGPROC proc);
int DialogBox(HINSTANCE instance, const char* template_name, HWND owner, DLGPROC proc);
void EndDialog(HWND hdlg, int result);
LRESULT DefDlgProc(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp);
BOOL IsDialogMessage(HWND hdlg, MSG* msg);
HWND GetDlgItem(HWND hdlg, int id);
void SetDlgItemText(HWND hdlg, int id, const char* text);
int GetDlgItemText(HWND hdlg, int id, char* buffer, int size);
UINT GetDlgItemInt(HWND hdlg, int id, BOOL* translated, BOOL is_signed);
void SetDlgItemInt(HWND hdlg, int id, UINT value, BOOL is_signed);
void CheckDlgButton(HWND hdlg, int id, UINT check);
UINT IsDlgButtonChecked(HWND hdlg, int id);
LRESULT SendDlgItemMessage(HWND hdlg, int id, UINT msg, WPARAM wp, LPARAM lp);
HWND GetNextDlgTabItem(HWND hdlg, HWND ctl, BOOL previous);
HWND GetNextDlgGroupItem(HWND hdlg, HWND ctl, BOOL previous);
void MapDialogRect(HWND hdlg, RECT* rect);

// Message boxes: a real modal window, or a scripted presenter in tests.
int MessageBox(HWND owner, const char* text, const char* caption, UINT style);
