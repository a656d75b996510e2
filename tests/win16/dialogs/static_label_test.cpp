// Labels (STATIC controls) show whole characters only: a word wider than the
// label breaks where it reaches the edge, a line the label cannot hold whole
// is left out, and a mnemonic's '&' takes no room.
#include "platform/win16/controls/control_classes.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/gdi/fonts.h"
#include "tests/win16/dialogs/sample_dialog.h"

namespace {

// Labels on a plain white window, in the dialog font.
class LabelTest : public SampleDialogTest {
 protected:
  void SetUp() override {
    SampleDialogTest::SetUp();
    RegisterControlClasses();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "LabelParent";
    ASSERT_TRUE(RegisterClass(&wc));
    dlg = CreateWindow("LabelParent", "Labels", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 400, 200, 0, 0, 0,
                       nullptr);
    font = GetDialogFont();
    HDC hdc = GetDC(dlg);
    HGDIOBJ old = SelectObject(hdc, font);
    line = HIWORD(GetTextExtent(hdc, "X", 1));
    SelectObject(hdc, old);
    ReleaseDC(dlg, hdc);
  }
  HWND Label(const char* text, DWORD style, RECT r) {
    HWND h = CreateWindow("STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT | style, r.left, r.top, r.right - r.left,
                          r.bottom - r.top, dlg, 0xFFFF, 0, nullptr);
    SendMessage(h, WM_SETFONT, font, 0);
    return h;
  }
  int TextWidth(const char* text) const {
    HDC hdc = GetDC(dlg);
    HGDIOBJ old = SelectObject(hdc, font);
    int width = LOWORD(GetTextExtent(hdc, text, -1));
    SelectObject(hdc, old);
    ReleaseDC(dlg, hdc);
    return width;
  }
  static COLORREF Pixel(HWND hwnd, int x, int y) {
    POINT pt{x, y};
    ClientToScreen(hwnd, &pt);
    const Surface& s = ScreenSurface();
    uint32_t p = s.pixels[static_cast<size_t>(pt.y) * s.width + pt.x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  static int InkIn(HWND hwnd, RECT area) {
    int ink = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) ink += Pixel(hwnd, x, y) == RGB(0, 0, 0);
    return ink;
  }
  HFONT font = 0;
  int line = 0;
};

TEST_F(LabelTest, ATextThatFitsShowsAsAWideLabelShowsIt) {
  struct Case {
    const char* text;
    DWORD style;
    const char* shown;  // what takes room: the text less its prefix marks
  };
  const Case cases[] = {
      {"Na&me:", 0, "Name:"},
      {"R&&D", 0, "R&D"},
      {"R&D", SS_NOPREFIX, "R&D"},
      {"Current directory C:\\WORK", SS_NOPREFIX, "Current directory C:\\WORK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int width = TextWidth(c.shown);
    HWND tight = Label(c.text, c.style, {10, 10, 10 + width, 10 + line});
    HWND wide = Label(c.text, c.style, {10, 40, 390, 40 + line});
    Pump();
    int differing = 0;
    for (int y = 0; y < line; ++y)
      for (int x = 0; x < width; ++x) differing += Pixel(tight, x, y) != Pixel(wide, x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(InkIn(tight, {0, 0, width, line}), 0);
    DestroyWindow(tight);
    DestroyWindow(wide);
  }
}

TEST_F(LabelTest, AWordWiderThanTheLabelBreaksAtAWholeCharacterAndOnlyWholeLinesShow) {
  const char* path = "C:\\A_VERY_LONG_NAME_WITHOUT_ANY_BREAK_AT_ALL_IN_IT";
  int width = TextWidth(path) / 2 + 3;  // about half the word on each line, but not at a glyph edge
  for (int lines_held : {1, 2}) {
    SCOPED_TRACE(lines_held);
    HWND label = Label(path, SS_NOPREFIX, {10, 10, 10 + width, 10 + lines_held * line + line / 2});
    Pump();
    EXPECT_EQ(InkIn(label, {width - 1, 0, width, lines_held * line}), 0) << "a character cut at the edge";
    EXPECT_GT(InkIn(label, {0, (lines_held - 1) * line, width, lines_held * line}), 0) << "the last whole line";
    EXPECT_EQ(InkIn(label, {0, lines_held * line, width, lines_held * line + line / 2}), 0) << "a line cut";
    DestroyWindow(label);
  }
}

}  // namespace
