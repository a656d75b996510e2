// Drawing one item of the drive list: the drive's picture and its text.
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"
#include "ui/drive_list.h"
#include "ui/list_item_support.h"

namespace {
constexpr int kPictureWidth = 16, kPictureHeight = 9;
constexpr int kTextIndent = 20;
}  // namespace

void DrawDriveListItem(DRAWITEMSTRUCT DrawItemStruct) {
  const DRAWITEMSTRUCT& dis = DrawItemStruct;
  HDC hdc = dis.hDC;
  SetBkMode(hdc, TRANSPARENT);
  bool highlighted = DrawnHighlighted(dis);
  {
    TextColorScope text_color(hdc, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    FillSolid(hdc, dis.rcItem, GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty combo box asks with item 0xFFFF, which is never below the count.
    if (dis.itemID >= SendMessage(dis.hwndItem, CB_GETCOUNT, 0, 0)) return;
    ShortString item = ListItemText(dis.hwndItem, CB_GETLBTEXT, dis.itemID);
    if (!item.empty()) {
      DrawItemPicture(hdc, item.back(), dis.rcItem.left + 2, dis.rcItem, kPictureWidth, kPictureHeight);
      RECT text = dis.rcItem;
      text.left += kTextIndent;
      DrawText(hdc, StrPChar(WithoutPictureNumber(item)), -1, &text, kItemTextFormat);
    }
  }
  if (GivesFocus(dis)) DrawFocusRect(hdc, &dis.rcItem);
}
