// Drawing one item of the directory list: folder picture indented by depth,
// and only the text box highlighted.
#include "platform/runtime/pchar_buffer.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"
#include "ui/directory_list.h"
#include "ui/list_item_support.h"

namespace {
constexpr int kPictureWidth = 16, kPictureHeight = 15;

// Moves the item's left edge to its indentation. Children stand one step
// deeper than the current item, whose index is recorded while it is drawn.
void Indent(RECT& rc, char kind, UINT itemID) {
  if (kind == '6') {
    rc.left += (curItem + 1) * 4 + 2;
    return;
  }
  if (kind == '8') curItem = itemID;
  rc.left += itemID * 4 + 2;
}
}  // namespace

void DrawDirListItem(DRAWITEMSTRUCT DrawItemStruct) {
  const DRAWITEMSTRUCT& dis = DrawItemStruct;
  HDC hdc = dis.hDC;
  RECT rc = dis.rcItem;
  SetBkMode(hdc, TRANSPARENT);
  TextColorScope text_color(hdc, GetSysColor(COLOR_WINDOWTEXT));
  FillSolid(hdc, rc, GetSysColor(COLOR_WINDOW));
  if (dis.itemID >= SendMessage(dis.hwndItem, LB_GETCOUNT, 0, 0)) return;

  ShortString item = ListItemText(dis.hwndItem, LB_GETTEXT, dis.itemID);
  if (!item.empty()) {
    char kind = item.back();
    Indent(rc, kind, dis.itemID);
    DrawItemPicture(hdc, kind, rc.left + 2, rc, kPictureWidth, kPictureHeight);
    rc.left += 20;
    ShortString name = DirItemName(item);
    DrawText(hdc, StrPChar(name), -1, &rc, kItemTextFormat | DT_CALCRECT);
    bool highlighted = DrawnHighlighted(dis);
    if (highlighted) text_color.Set(GetSysColor(COLOR_HIGHLIGHTTEXT));
    InflateRect(&rc, 1, 1);
    FillSolid(hdc, rc, GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    InflateRect(&rc, -1, -1);
    DrawText(hdc, StrPChar(name), -1, &rc, kItemTextFormat);
    InflateRect(&rc, 1, 1);
  }
  if (GivesFocus(dis)) DrawFocusRect(hdc, &rc);
}
