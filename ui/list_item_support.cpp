/*
 * Helpers that the owner-drawn drive and directory lists share: reading an item's text back,
 * dropping its two-character picture suffix, copying the picture bitmap that the suffix names,
 * choosing the highlighted look, and setting a text colour for one scope.
 */
#include "ui/list_item_support.h"

#include <string_view>

#include "platform/runtime/heap.h"
#include "platform/win16/gdi.h"
#include "platform/win16/gdi/gdi_guards.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"

ShortString ListItemText(HWND control, UINT get_text_message, int index) {
  // Sized for the longest ShortString plus its terminator, so any item text fits.
  HeapBlock<char> buffer(ShortString::kMaxLength + 1);
  buffer[0] = '\0';
  LRESULT length = SendMessage(control, get_text_message, static_cast<WPARAM>(index),
                               reinterpret_cast<LPARAM>(buffer.get()));
  // A negative error result for a bad index and 0 for an empty item both give an empty string.
  if (length <= 0) return {};
  return ShortString(std::string_view(buffer.get(), static_cast<size_t>(length)));
}

ShortString WithoutPictureNumber(const ShortString& item) {
  ShortString text = item;
  // A text shorter than two characters becomes empty.
  text.resize(item.size() >= 2 ? item.size() - 2 : 0);
  return text;
}

void DrawItemPicture(HDC hdc, char picture_digit, int x, const RECT& item, int width, int height) {
  // The digit character becomes a numeric resource id: '3' loads bitmap 3.
  OwnedGdiObject bitmap(LoadBitmap(GetProgramInstance(), MAKEINTRESOURCE(static_cast<WORD>(picture_digit - '0'))));
  // A missing resource draws nothing.
  if (!bitmap.get()) return;
  MemoryDC memory(hdc);
  Selection selected(memory.get(), bitmap.get());
  // For an item from top 0 to bottom 20 and a height of 16: y = 0 + (20 - 16) / 2 = 2.
  int y = item.top + (item.bottom - item.top - height) / 2;
  BitBlt(hdc, x, y, width, height, memory.get(), 0, 0, SRCCOPY);
}

bool DrawnHighlighted(const DRAWITEMSTRUCT& dis) {
  return dis.itemState == ODS_SELECTED || dis.itemAction == ODA_FOCUS;
}

bool GivesFocus(const DRAWITEMSTRUCT& dis) { return dis.itemAction == ODA_FOCUS && (dis.itemState & ODS_FOCUS); }

TextColorScope::TextColorScope(HDC hdc, COLORREF color) : hdc_(hdc), previous_(SetTextColor(hdc, color)) {}
TextColorScope::~TextColorScope() { SetTextColor(hdc_, previous_); }
void TextColorScope::Set(COLORREF color) { SetTextColor(hdc_, color); }
