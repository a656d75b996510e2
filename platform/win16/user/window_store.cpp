/*
 * Keeps one process-wide Store, made on first use, holding the registered classes, the windows by
 * handle, the topmost-first list of top-level windows and the last handle handed out. Coordinate
 * helpers add each ancestor's client origin to a window's parent-relative rectangle, recursing
 * between WindowRectOnScreen and ClientRectOnScreen up the parent chain. ResetWindowStore replaces
 * all of it at once.
 */
#include "platform/win16/user/window_store.h"

#include <algorithm>
#include <map>
#include <strings.h>

#include "platform/win16/constants.h"
#include "platform/win16/user/nonclient.h"

namespace {
struct Store {
  std::vector<std::unique_ptr<WindowClass>> classes;
  // Windows are held by unique_ptr, so a Window* stays valid while other entries come and go;
  // erasing an entry frees its window.
  std::map<HWND, std::unique_ptr<Window>> windows;
  std::vector<HWND> top_level;
  HWND last_handle = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}
}  // namespace

std::vector<std::unique_ptr<WindowClass>>& WindowClasses() { return TheStore().classes; }

WindowClass* FindWindowClass(const char* name) {
  if (!name) return nullptr;
  for (auto& c : TheStore().classes)
    if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
  return nullptr;
}

Window* LookupWindow(HWND hwnd) {
  auto& windows = TheStore().windows;
  auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second.get();
}

HWND AddWindow(std::unique_ptr<Window> window) {
  Store& s = TheStore();
  // When the store is full, 0 is returned and callers treat that as failure.
  if (s.windows.size() >= 0xFFFE) return 0;
  // Handles count up rather than reuse the lowest free one, so that a stale
  // handle does not at once name a new window.
  HWND h = s.last_handle;
  do {
    // The search skips 0 and any handle in use: after 5, with 6 taken, the next handle is 7.
    h = static_cast<HWND>(h + 1);
  } while (h == 0 || s.windows.count(h));
  s.last_handle = h;
  window->hwnd = h;
  s.windows[h] = std::move(window);
  return h;
}

void RemoveWindow(HWND hwnd) { TheStore().windows.erase(hwnd); }

std::vector<HWND> AllWindows() {
  std::vector<HWND> all;
  for (auto& [h, w] : TheStore().windows) all.push_back(h);
  return all;
}

std::vector<HWND>& TopLevelWindows() { return TheStore().top_level; }

std::vector<HWND>& SiblingList(const Window& window) {
  // A window with no parent, or with a parent no longer stored, belongs to the top-level list.
  if (Window* parent = LookupWindow(window.parent)) return parent->children;
  return TheStore().top_level;
}

// Drops every class and window and restarts handle numbering from 0.
void ResetWindowStore() { TheStore() = Store{}; }

bool IsChildStyle(DWORD style) { return (style & WS_CHILD) != 0; }

HWND TopLevelOf(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  while (w && w->parent) w = LookupWindow(w->parent);
  return w ? w->hwnd : 0;
}

bool IsDescendantOf(HWND hwnd, HWND ancestor) {
  for (Window* w = LookupWindow(hwnd); w; w = LookupWindow(w->parent))
    if (w->hwnd == ancestor) return true;
  return false;
}

bool IsShownOnScreen(const Window& window) {
  for (const Window* w = &window; w; w = LookupWindow(w->parent))
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

RECT WindowRectOnScreen(const Window& window) {
  RECT r = window.rect;
  // The parent's client origin comes from its own screen rectangle, so this recurses up to the
  // top-level window.
  if (Window* parent = LookupWindow(window.parent)) {
    RECT client = ClientRectOnScreen(*parent);
    r.left += client.left;
    r.right += client.left;
    r.top += client.top;
    r.bottom += client.top;
  }
  return r;
}

RECT ClientRectOnScreen(const Window& window) {
  RECT r = WindowRectOnScreen(window);
  RECT insets = FrameInsets(window);
  r.left += insets.left;
  r.top += insets.top;
  // The right and bottom edges are clamped so the client area never has negative size: a window
  // (10,10,30,40) with insets (4,24,4,4) gets client (14,34,26,36).
  r.right = std::max(r.left, r.right - insets.right);
  r.bottom = std::max(r.top, r.bottom - insets.bottom);
  return r;
}

RECT ClientRectLocal(const Window& window) {
  RECT r = ClientRectOnScreen(window);
  // For that example the result is (0,0,12,2).
  return RECT{0, 0, r.right - r.left, r.bottom - r.top};
}
