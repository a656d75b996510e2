// Window classes: registration and the class words.
#include <algorithm>
#include <utility>
#include <cstring>

#include "platform/win16/user.h"
#include "platform/win16/user/extra_bytes.h"
#include "platform/win16/user/window_store.h"

namespace {
// Only the four GCW_ indexes name fields; any other index returns nullptr and is then treated as
// an offset into the class's extra bytes.
WORD* ClassWordField(WindowClass& c, int index) {
  switch (index) {
    case GCW_HBRBACKGROUND: return &c.background;
    case GCW_HCURSOR: return &c.cursor;
    case GCW_HICON: return &c.icon;
    case GCW_STYLE: return &c.style;
    default: return nullptr;
  }
}
}  // namespace

BOOL RegisterClass(const WNDCLASS* wc) {
  // A name already registered is rejected; FindWindowClass compares names case-insensitively, so
  // "Edit" and "EDIT" collide.
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || FindWindowClass(wc->lpszClassName))
    return FALSE;
  if (wc->cbWndExtra < 0 || wc->cbClsExtra < 0) return FALSE;
  auto c = std::make_unique<WindowClass>();
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  c->window_extra = wc->cbWndExtra;
  // The class extra bytes start zero-filled, and the window extra count is kept for each new
  // window's own bytes.
  c->class_extra.assign(wc->cbClsExtra, 0);
  WindowClasses().push_back(std::move(c));
  return TRUE;
}

BOOL UnregisterClass(const char* class_name, HINSTANCE) {
  WindowClass* c = FindWindowClass(class_name);
  // An unknown name fails, and so does a class whose live-window count is above zero; the instance
  // argument is ignored.
  if (!c || c->windows > 0) return FALSE;
  auto& classes = WindowClasses();
  classes.erase(std::find_if(classes.begin(), classes.end(),
                             [c](const auto& p) { return p.get() == c; }));
  return TRUE;
}

WORD GetClassWord(HWND hwnd, int index) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  if (WORD* field = ClassWordField(*w->window_class, index)) return *field;
  return ReadWord(w->window_class->class_extra, index);
}

WORD SetClassWord(HWND hwnd, int index, WORD value) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  // The previous value is returned, for fields and extra bytes alike.
  if (WORD* field = ClassWordField(*w->window_class, index)) return std::exchange(*field, value);
  return WriteWord(w->window_class->class_extra, index, value);
}

int GetClassName(HWND hwnd, char* buffer, int size) {
  Window* w = LookupWindow(hwnd);
  if (!w || size <= 0) return 0;
  // The name is cut to size - 1 bytes and the count returned leaves out the terminator: for "Edit"
  // and size 3 the buffer gets "Ed" and the result is 2.
  int n = std::min(static_cast<int>(w->window_class->name.size()), size - 1);
  std::memcpy(buffer, w->window_class->name.data(), n);
  buffer[n] = '\0';
  return n;
}

