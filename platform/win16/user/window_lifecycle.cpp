// CreateWindow and DestroyWindow.
#include <algorithm>

#include "platform/win16/user.h"
#include "platform/win16/user/activation.h"
#include "platform/win16/user/invalidation.h"
#include "platform/win16/user/window_store.h"

namespace {
void Unlink(const Window& w) {
  auto& list = SiblingList(w);
  list.erase(std::remove(list.begin(), list.end(), w.hwnd), list.end());
}

// Sends WM_DESTROY to the window and then, depth first, to its children;
// WM_NCDESTROY goes the other way round, just before each window is freed.
void DestroyTree(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w) return;
  w->destroying = true;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  if (!(w = LookupWindow(hwnd))) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) DestroyTree(child);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  if (!(w = LookupWindow(hwnd))) return;
  Unlink(*w);
  w->window_class->windows--;
  RemoveWindow(hwnd);
}

HWND CreateFailed(HWND hwnd) {
  DestroyTree(hwnd);
  return 0;
}
}  // namespace

HWND CreateWindow(const char* class_name, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param) {
  WindowClass* c = FindWindowClass(class_name);
  if (!c) return 0;
  bool child = IsChildStyle(style);
  if (child && !LookupWindow(parent)) return 0;
  auto w = std::make_unique<Window>();
  w->window_class = c;
  w->proc = c->proc;
  w->style = style & ~WS_VISIBLE;  // shown below, after WM_CREATE
  w->parent = child ? parent : 0;
  w->owner = child ? 0 : TopLevelOf(parent);
  w->id = child ? menu_or_id : 0;
  w->instance = instance;
  w->text = title ? title : "";
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  w->extra.assign(c->window_extra, 0);
  HWND hwnd = AddWindow(std::move(w));
  if (!hwnd) return 0;
  c->windows++;
  // Children go to the bottom of their siblings, so that z-order is creation
  // order (the dialog manager's tab order); new top-level windows go on top.
  if (child)
    LookupWindow(parent)->children.push_back(hwnd);
  else
    TopLevelWindows().insert(TopLevelWindows().begin(), hwnd);

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu_or_id;
  cs.hwndParent = parent;
  cs.x = x, cs.y = y, cs.cx = width, cs.cy = height;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = title;
  cs.lpszClass = class_name;
  LPARAM lp = reinterpret_cast<LPARAM>(&cs);
  if (!SendMessage(hwnd, WM_NCCREATE, 0, lp)) return CreateFailed(hwnd);
  if (SendMessage(hwnd, WM_CREATE, 0, lp) == -1) return CreateFailed(hwnd);
  if (!IsWindow(hwnd)) return 0;
  RECT client;
  GetClientRect(hwnd, &client);
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd) ? hwnd : 0;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w || w->destroying) return FALSE;
  // Popups owned by this window go first, as they cannot outlive their owner.
  std::vector<HWND> owned;
  for (HWND h : TopLevelWindows())
    if (Window* o = LookupWindow(h); o && o->owner == hwnd) owned.push_back(h);
  for (HWND h : owned) DestroyWindow(h);
  if (!(w = LookupWindow(hwnd))) return FALSE;
  if (w->style & WS_VISIBLE) ShowWindow(hwnd, SW_HIDE);
  LeaveWindow(hwnd);
  DestroyTree(hwnd);
  return TRUE;
}
