/*
 * Runs the progress dialog and paints its owner-drawn bar. ProgressDialogProc centres the dialog,
 * paints its background and its button and static controls with hbr, sends Cancel to CancelExtract
 * and draws the bar through DrawProgress. DrawProgress reads the percentage from control 2 of
 * hDlgProgress, draws the frame and paints the bar in two parts split at that percentage. The
 * unfilled right part is button face with the label in the highlight colour; the filled left part
 * is highlight with the label in highlight text. Each label is clipped to its own part, so the
 * text changes colour exactly where the fill ends.
 */
#include "ui/progress_dialog.h"

#include "extract/extraction_run.h"
#include "platform/runtime/int_text.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/user/scoped_gdi.h"
#include "ui/main_window.h"
#include "ui/window_look.h"

// DrawProgress reads the percentage through this handle, not through the bar's parent.
HWND hDlgProgress = 0;

namespace {

constexpr size_t kMaxLabelLength = 4;
constexpr UINT kDrawTextFlags = DT_SINGLELINE | DT_CENTER | DT_VCENTER;

// Clipping set by the bar drawing goes again when it ends, however it ends.
class ClipReset {
 public:
  explicit ClipReset(HDC hdc) : hdc_(hdc) {}
  ~ClipReset() { SelectClipRgn(hdc_, 0); }
  ClipReset(const ClipReset&) = delete;
  ClipReset& operator=(const ClipReset&) = delete;

 private:
  HDC hdc_;
};

// The DC keeps its own copy of a selected region, so ours goes at once.
void ClipToRect(HDC hdc, int left, int top, int right, int bottom) {
  struct Region {
    HRGN handle;
    ~Region() { DeleteObject(handle); }
  } region{CreateRectRgn(left, top, right, bottom)};
  SelectClipRgn(hdc, region.handle);
}

void DrawFrame(HDC hdc, const RECT& r) {
  MoveToEx(hdc, r.left, r.top, nullptr);
  // Right and bottom are exclusive, so the frame runs along the last pixel column and row inside
  // r.
  LineTo(hdc, r.left, r.bottom - 1);
  LineTo(hdc, r.right - 1, r.bottom - 1);
  LineTo(hdc, r.right - 1, r.top);
  LineTo(hdc, r.left, r.top);
}

void DrawLabel(HDC hdc, const char* label, RECT inner, COLORREF color) {
  SetTextColor(hdc, color);
  DrawText(hdc, label, -1, &inner, kDrawTextFlags);
}

}  // namespace

BOOL ProgressDialogProc(HWND hwndDlg, UINT uMsg, WPARAM wp, LPARAM lp) {
  switch (uMsg) {
    case WM_INITDIALOG:
      CentreOnScreen(hwndDlg);
      // The class background becomes hbr, like the main window's.
      SetClassWord(hwndDlg, GCW_HBRBACKGROUND, hbr);
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwndDlg, &client);
      // Painted with hbr, whatever the class background is.
      FillRect(static_cast<HDC>(wp), &client, hbr);
      return 1;
    }
    case WM_CTLCOLOR:
      // Returning 0 leaves other controls with their default colours.
      if (HIWORD(lp) != CTLCOLOR_BTN && HIWORD(lp) != CTLCOLOR_STATIC) return 0;
      return static_cast<BOOL>(ButtonFaceColours(static_cast<HDC>(wp)));
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      DrawProgress(item->hwndItem, item->hDC, item->rcItem);
      return 1;
    }
    case WM_COMMAND:
      // Only Cancel; the bar is a button too, but a click on it means nothing.
      if (wp == 3) CancelExtract();
      return 0;
    default: return 0;
  }
}

void DrawProgress(HWND /*hwndProgress*/, HDC hdcProgress, RECT Rect) {
  DrawFrame(hdcProgress, Rect);
  RECT inner = Rect;
  InflateRect(&inner, -1, -1);

  // Control 2 holds the percentage as text written by the progress reporting; text that is not a
  // number reads as 0.
  const int16_t p = static_cast<int16_t>(GetDlgItemInt(hDlgProgress, 2, nullptr, TRUE));
  // "0%" to "100%"; four characters at most, anything longer is cut.
  const ShortString label = (IntToStr(p) + "%").substr(0, kMaxLabelLength);

  ClipReset clip_reset(hdcProgress);
  SetBkMode(hdcProgress, TRANSPARENT);
  // A clip left in the DC from earlier drawing goes before the fills.
  SelectClipRgn(hdcProgress, 0);

  const int W = inner.right - inner.left;
  // Multiplying first keeps whole-pixel results exact (29 % of 100 is 29).
  int w = static_cast<int>(static_cast<double>(W) * p / 100.0);
  // Values above 100 fill the whole bar instead of spilling past it.
  if (w > W) w = W;
  // The boundary's x: for inner from 1 to 201 and p of 50, s = 1 + 100 = 101.
  const int s = inner.left + w;

  FillSolid(hdcProgress, RECT{s, inner.top, inner.right, inner.bottom}, GetSysColor(COLOR_BTNFACE));
  // The label drawn next shows only over the unfilled part.
  ClipToRect(hdcProgress, s, inner.top - 1, inner.right + 1, inner.bottom + 1);
  DrawLabel(hdcProgress, label.c_str(), inner, GetSysColor(COLOR_HIGHLIGHT));
  // Removed so that the left fill is not clipped to the right part.
  SelectClipRgn(hdcProgress, 0);

  FillSolid(hdcProgress, RECT{inner.left, inner.top, s, inner.bottom}, GetSysColor(COLOR_HIGHLIGHT));
  // The label drawn again shows only over the fill; ClipReset removes this clip on return.
  ClipToRect(hdcProgress, inner.left - 1, inner.top - 1, s, inner.bottom + 1);
  DrawLabel(hdcProgress, label.c_str(), inner, GetSysColor(COLOR_HIGHLIGHTTEXT));
}
