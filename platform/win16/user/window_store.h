#pragma once
// The window manager's tables: registered classes, windows by handle, and the
// z-order of top-level windows. Shared by the USER sources, not by programs.
//
// A window's rectangle is kept relative to its parent's client area (screen
// coordinates for a top-level window), so moving a parent moves its children.
#include <memory>
#include <string>
#include <vector>

#include "platform/win16/types.h"

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = 0;
  HICON icon = 0;
  HCURSOR cursor = 0;
  HBRUSH background = 0;
  int window_extra = 0;
  std::vector<uint8_t> class_extra;
  int windows = 0;  // windows of this class alive; a class in use cannot go
};

struct Window {
  HWND hwnd = 0;
  WindowClass* window_class = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  HWND parent = 0;  // child windows only
  HWND owner = 0;   // top-level windows only
  WORD id = 0;
  HINSTANCE instance = 0;
  std::string text;
  RECT rect;                    // relative to the parent's client area
  std::vector<uint8_t> extra;   // the class's window extra bytes
  std::vector<HWND> children;   // z-order, topmost first (creation order)
  RECT update;                  // invalid part of the client area, client coordinates
  bool erase = false;           // the invalid part needs WM_ERASEBKGND
  bool frame_dirty = false;     // the non-client area needs WM_NCPAINT
  bool caption_active = false;  // as last set by WM_NCACTIVATE
  HWND remembered_focus = 0;    // top-level windows: the child the focus returns to
  bool no_redraw = false;       // WM_SETREDRAW FALSE
  bool destroying = false;
};

WindowClass* FindWindowClass(const char* name);
std::vector<std::unique_ptr<WindowClass>>& WindowClasses();

Window* LookupWindow(HWND hwnd);
HWND AddWindow(std::unique_ptr<Window> window);
void RemoveWindow(HWND hwnd);
// Every window handle alive, in no particular order.
std::vector<HWND> AllWindows();
// Top-level windows, topmost first.
std::vector<HWND>& TopLevelWindows();
// The z-order list `window` belongs to: its parent's children or the top level.
std::vector<HWND>& SiblingList(const Window& window);
void ResetWindowStore();

bool IsChildStyle(DWORD style);
HWND TopLevelOf(HWND hwnd);
bool IsDescendantOf(HWND hwnd, HWND ancestor);  // true for hwnd == ancestor too
// Visible itself and every ancestor visible.
bool IsShownOnScreen(const Window& window);

RECT WindowRectOnScreen(const Window& window);
RECT ClientRectOnScreen(const Window& window);
// The client area in its own coordinates: (0, 0, width, height).
RECT ClientRectLocal(const Window& window);
