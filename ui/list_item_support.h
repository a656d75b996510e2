#pragma once
// What the drive list and the directory list share: their item texts end in
// "|" and a picture number, are read back through a buffer that holds any
// item, and are drawn with a picture from the resources and the same
// highlight and focus rules.
#include "platform/runtime/short_string.h"
#include "platform/win16/constants.h"
#include "platform/win16/types.h"

// The text of item `index`, read with LB_GETTEXT or CB_GETLBTEXT.
ShortString ListItemText(HWND control, UINT get_text_message, int index);

// The item text without its last two characters ("|" and the picture number).
ShortString WithoutPictureNumber(const ShortString& item);

// Copies the `width` by `height` top left corner of the bitmap resource named
// by `picture_digit` to x, vertically centred in `item`.
void DrawItemPicture(HDC hdc, char picture_digit, int x, const RECT& item, int width, int height);

// How both lists draw an item's text: one line, vertically centred, and as it
// is: folder names and volume labels may hold an '&', which is no mnemonic.
constexpr UINT kItemTextFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// Highlighted when the state is exactly "selected" (further state bits give
// the normal look) or for any focus change.
bool DrawnHighlighted(const DRAWITEMSTRUCT& dis);
// A focus change that gives the focus.
bool GivesFocus(const DRAWITEMSTRUCT& dis);

// Sets a DC's text colour and puts the previous one back at the end of the scope.
class TextColorScope {
 public:
  TextColorScope(HDC hdc, COLORREF color);
  ~TextColorScope();
  TextColorScope(const TextColorScope&) = delete;
  TextColorScope& operator=(const TextColorScope&) = delete;
  void Set(COLORREF color);

 private:
  HDC hdc_;
  COLORREF previous_;
};
