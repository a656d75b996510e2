/*
 * Gives the integer widths of the 16-bit interface, the plain structs passed between the program
 * and the window system, and constexpr helpers that pack and unpack words, bytes and colours.
 * Every struct member defaults to zero or null, so a freshly declared struct starts cleared.
 */
#pragma once
// Basic types of the 16-bit window system interface the program is written
// against. Handles are 16-bit indexes into our own handle tables; LPARAM is
// pointer-sized so that WM_DRAWITEM and friends can carry a pointer.
#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint16_t;
using LONG = int32_t;
using BOOL = int16_t;
using WPARAM = uint16_t;
using LPARAM = intptr_t;
using LRESULT = int32_t;
using LONG_PTR = intptr_t;
using COLORREF = uint32_t;

using HANDLE = uint16_t;
using HWND = uint16_t;
using HDC = uint16_t;
using HGDIOBJ = uint16_t;
using HBRUSH = uint16_t;
using HPEN = uint16_t;
using HBITMAP = uint16_t;
using HRGN = uint16_t;
using HFONT = uint16_t;
using HINSTANCE = uint16_t;
using HMENU = uint16_t;
using HICON = uint16_t;
using HCURSOR = uint16_t;
using HFILE = int16_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Coordinates here are host ints, wider than the signed 16-bit values packed into message
// parameters.
struct POINT {
  int x = 0;
  int y = 0;
};

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// One message as GetMessage and PeekMessage fill it. time is the display clock in milliseconds,
// the value GetMessageTime reports.
struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

// What RegisterClass takes.
struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = 0;
  HICON hIcon = 0;
  HCURSOR hCursor = 0;
  HBRUSH hbrBackground = 0;
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
};

// What WM_NCCREATE and WM_CREATE point to. lpCreateParams comes first, so
// the creation parameter is also the first pointer at the long parameter.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = 0;
  HMENU hMenu = 0;
  HWND hwndParent = 0;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
};

struct PAINTSTRUCT {
  HDC hdc = 0;
  BOOL fErase = 0;
  RECT rcPaint;
};

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = 0;
  HDC hDC = 0;
  RECT rcItem;
  DWORD itemData = 0;
};

struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  DWORD itemData = 0;
};

// Takes 64 bits so that a pointer-sized LPARAM passes without narrowing first. Only bits 0-15 are
// kept, so LOWORD(0x12345678) = 0x5678.
constexpr WORD LOWORD(uint64_t v) { return static_cast<WORD>(v & 0xFFFF); }
// Keeps only bits 16-31, so HIWORD(0x12345678) = 0x1234, and anything above bit 31 is dropped.
constexpr WORD HIWORD(uint64_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(uint64_t v) { return static_cast<BYTE>(v & 0xFF); }
// hi fills bits 16-31 and lo bits 0-15, so MAKELPARAM(5, 3) = 0x00030005.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  return static_cast<LPARAM>((static_cast<uint32_t>(hi) << 16) | lo);
}
constexpr LONG MAKELONG(WORD lo, WORD hi) {
  return static_cast<LONG>((static_cast<uint32_t>(hi) << 16) | lo);
}
// Red sits in the low byte, so RGB(1, 2, 3) = 0x030201. GetRValue, GetGValue and GetBValue take
// the bytes back out.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return c & 0xFF; }
constexpr BYTE GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr BYTE GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }
