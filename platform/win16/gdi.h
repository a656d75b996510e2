/*
 * Win16-style GDI calls, with their return conventions and rectangle helpers, that draw into the
 * software framebuffer through device contexts and a table of GDI objects. MAKEINTRESOURCE and
 * IS_INTRESOURCE let integer resource ids travel in name pointers.
 */
#pragma once
// GDI services on the software framebuffer.
#include "platform/win16/constants.h"

// Answer of the colour calls for a bad DC or a pixel outside the clip.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Accepts 0 as well as any known DC and fails for an unknown handle. The new DC starts with the
// shared default 1 x 1 bitmap.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// Returns the previously selected handle. For a region it returns the region type from
// SelectClipRgn, cast to a handle.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
// Returns 0 for an unknown DC, a negative side, a side over 0x7FFF, or out of memory. A zero side
// yields a 1 x 1 bitmap.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
HBITMAP LoadBitmap(HINSTANCE instance, const char* name);  // name may be an integer id
HRGN CreateRectRgn(int left, int top, int right, int bottom);
int SelectClipRgn(HDC hdc, HRGN region);

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
BOOL LineTo(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
// Only SRCCOPY is performed; any other rop returns FALSE.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop);
void DrawFocusRect(HDC hdc, const RECT* rect);

// Only TRANSPARENT or OPAQUE are accepted; otherwise, or for an unknown DC, it returns 0, else the
// previous mode.
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
// The colour setters keep only the low 24 bits and return the previous colour.
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
// Returns the text height. With DT_CALCRECT it resizes *rect to fit the text and draws nothing.
int DrawText(HDC hdc, const char* text, int count, RECT* rect, UINT format);
BOOL TextOut(HDC hdc, int x, int y, const char* text, int count);
DWORD GetTextExtent(HDC hdc, const char* text, int count);

// Rectangles.
void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
void InflateRect(RECT* rect, int dx, int dy);
void OffsetRect(RECT* rect, int dx, int dy);
BOOL PtInRect(const RECT* rect, POINT pt);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);

// MAKEINTRESOURCE: an integer resource id travelling in a name pointer.
inline const char* MAKEINTRESOURCE(WORD id) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(id)); }
// Any pointer value up to 0xFFFF counts as an integer id rather than a string.
inline bool IS_INTRESOURCE(const char* name) { return reinterpret_cast<uintptr_t>(name) <= 0xFFFF; }
