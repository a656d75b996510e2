// The words and longs of a window: its fields and the class's extra bytes.
#include <utility>

#include "platform/win16/user.h"
#include "platform/win16/user/extra_bytes.h"
#include "platform/win16/user/window_store.h"

// Unknown handles read as 0; indexes other than the three fields go to the window's extra bytes.
WORD GetWindowWord(HWND hwnd, int index) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWW_ID: return w->id;
    case GWW_HINSTANCE: return w->instance;
    // A child reports its parent and a top-level window its owner, as GetParent does.
    case GWW_HWNDPARENT: return w->parent ? w->parent : w->owner;
    default: return ReadWord(w->extra, index);
  }
}

// Unknown handles return 0 and change nothing.
WORD SetWindowWord(HWND hwnd, int index, WORD value) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWW_ID: return std::exchange(w->id, value);
    case GWW_HINSTANCE: return std::exchange(w->instance, value);
    default: return WriteWord(w->extra, index, value);
  }
}

// Longs in the extra bytes are 32 bits wide, as in the 16-bit system: two words, low first.
LONG_PTR GetWindowLong(HWND hwnd, int index) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_STYLE: return static_cast<LONG>(w->style);
    // No extended style is stored, so it always reads as 0.
    case GWL_EXSTYLE: return 0;
    default:
      // A long needs four bytes from `index`: with 8 extra bytes, index 4 reads bytes 4 to 7,
      // while index 6 returns 0.
      if (index < 0 || index + 4 > static_cast<int>(w->extra.size())) return 0;
      return static_cast<LONG>(MAKELONG(ReadWord(w->extra, index), ReadWord(w->extra, index + 2)));
  }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
  Window* w = LookupWindow(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(std::exchange(w->proc, reinterpret_cast<WNDPROC>(value)));
    case GWL_STYLE:
      return static_cast<LONG>(std::exchange(w->style, static_cast<DWORD>(value)));
    case GWL_EXSTYLE: return 0;
    default: {
      // The old value is read before the write so that it can be returned; an out-of-range index
      // writes nothing and returns 0.
      LONG previous = static_cast<LONG>(GetWindowLong(hwnd, index));
      if (index < 0 || index + 4 > static_cast<int>(w->extra.size())) return 0;
      WriteWord(w->extra, index, LOWORD(static_cast<uint32_t>(value)));
      WriteWord(w->extra, index + 2, HIWORD(static_cast<uint32_t>(value)));
      return previous;
    }
  }
}
