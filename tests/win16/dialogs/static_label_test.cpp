// Labels (STATIC controls) show whole characters only: a word wider than the
// label breaks where it reaches the edge, a line the label cannot hold whole
// is left out, and a mnemonic's '&' takes no room.
#include <set>

#include "platform/win16/controls/control_classes.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/gdi/fonts.h"
#include "tests/win16/dialogs/sample_dialog.h"

using namespace win16::gdi;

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

// A label given one text after another (the progress dialog's file names)
// looks exactly as a label made with the last text, whatever the texts share.
TEST_F(LabelTest, ANewTextShowsAsAFreshLabelWithItWouldShowIt) {
  const int narrow = TextWidth("c:\\out\\files\\fi");
  const struct {
    const char* before;
    const char* after;
    DWORD style;
    int width;  // of the label; 0 for 380
  } cases[] = {
      {"c:\\out\\files\\file00999.txt", "c:\\out\\files\\file01000.txt", SS_NOPREFIX, 0},
      {"c:\\out\\files\\a_longer_name.txt", "c:\\out\\files\\a.txt", SS_NOPREFIX, 0},
      {"c:\\out\\files\\a.txt", "c:\\out\\files\\a_longer_name.txt", SS_NOPREFIX, 0},
      {"c:\\out\\one.txt", "d:\\other\\two.txt", SS_NOPREFIX, 0},
      {"", "c:\\out\\one.txt", SS_NOPREFIX, 0},
      {"c:\\out\\one.txt", "", SS_NOPREFIX, 0},
      {"Na&me", "Na&&me", 0, 0},
      {"R&D", "R&Dx", 0, 0},
      {"c:\\my files\\a.txt", "c:\\my files\\b.txt", SS_NOPREFIX, 0},
      {"ab\ncd", "ab\nxd", SS_NOPREFIX, 0},
      {"c:\\out\\files", "c:\\out\\files\\f", SS_CENTER | SS_NOPREFIX, narrow},
      {"c:\\out\\files", "c:\\out\\files\\f", SS_RIGHT | SS_NOPREFIX, narrow},
      {"a bb", "a bbxxxxxxxxxxxxxxxxxxxx", SS_NOPREFIX, narrow},  // the word moves to the next line
      {"c:\\out\\files\\file1.txt", "c:\\out\\files\\file22.txt", SS_NOPREFIX, narrow},  // wraps
      {"c:\\out\\files\\file1.txt", "c:\\out", SS_NOPREFIX, narrow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    const int width = c.width ? c.width : 380;
    HWND changed = Label(c.before, c.style, {10, 10, 10 + width, 10 + 3 * line});
    Pump();
    SetWindowText(changed, c.after);
    Pump();
    HWND fresh = Label(c.after, c.style, {10, 80, 10 + width, 80 + 3 * line});
    Pump();
    int differing = 0;
    for (int y = 0; y < 3 * line; ++y)
      for (int x = 0; x < width; ++x) differing += Pixel(changed, x, y) != Pixel(fresh, x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(InkIn(fresh, {0, 0, width, 3 * line}) > 0, *c.after != 0);
    DestroyWindow(changed);
    DestroyWindow(fresh);
  }
}

// An icon label shows the system icon its text names, in the icon's own
// colours; a name that is no system icon shows nothing but the background.
TEST_F(LabelTest, AnIconLabelShowsTheSystemIconItsTextNames) {
  const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 128, 0), kYellow = RGB(255, 255, 0), kBlue = RGB(0, 0, 255);
  const struct {
    const char* text;
    COLORREF colour;  // shown only by this icon; 0 for none
  } cases[] = {
      {"#32513", kRed}, {"#32514", kGreen}, {"#32515", kYellow}, {"#32516", kBlue}, {"#32512", 0}, {"HAND", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    HWND icon = Label(c.text, SS_ICON, {10, 10, 60, 60});
    Pump();
    std::set<COLORREF> shown;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) shown.insert(Pixel(icon, x, y));
    for (COLORREF colour : {kRed, kGreen, kYellow, kBlue}) EXPECT_EQ(shown.count(colour), colour == c.colour);
    EXPECT_EQ(shown.count(RGB(0, 0, 0)), c.colour ? 1u : 0u) << "the outline";
    for (int x = 32; x < 50; ++x) EXPECT_EQ(Pixel(icon, x, 5), RGB(255, 255, 255)) << "32 pixels wide";
    DestroyWindow(icon);
  }
  EXPECT_EQ(LoadIcon(0, IDI_QUESTION), LoadIcon(0, "#32514"));
  EXPECT_NE(LoadIcon(0, IDI_HAND), 0);
  EXPECT_EQ(LoadIcon(0, "#1"), 0);
  HDC hdc = GetDC(dlg);
  EXPECT_FALSE(DrawIcon(hdc, 0, 0, 0));
  ReleaseDC(dlg, hdc);
}

}  // namespace
