// The progress bar as the screen shows it: frame, filled columns, the label's
// place and its two colours split exactly at the fill's edge.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/win16/user/window_system.h"
#include "tests/ui/progress_fixture.h"
#include "ui/progress_dialog.h"

namespace {

using Pixels = std::vector<std::vector<COLORREF>>;

class ProgressBarTest : public ProgressDialogTest {
 protected:
  // Sets the bar's text as Progress does and lets the platform repaint it.
  Pixels BarShowing(const char* text) {
    SetDlgItemText(dialog, 2, text);
    RunMessagesUntilIdle();
    return BarPixels();
  }
  // Makes the bar's inner rectangle `inner_width` pixels wide.
  void SetInnerWidth(int inner_width) { SetItemWidth(2, inner_width + 2); }
  RECT Inner() const {
    RECT r = ItemClient(2);
    InflateRect(&r, -1, -1);
    return r;
  }
};

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom inclusive
  bool empty() const { return right < 0; }
  void Add(int x, int y) {
    left = std::min(left, x), top = std::min(top, y);
    right = std::max(right, x), bottom = std::max(bottom, y);
  }
};

// Where pixels of one colour lie within the inner rectangle.
Box BoxOf(const Pixels& px, const RECT& inner, COLORREF color) {
  Box box;
  for (int y = inner.top; y < inner.bottom; ++y)
    for (int x = inner.left; x < inner.right; ++x)
      if (px[y][x] == color) box.Add(x, y);
  return box;
}

void ExpectFrame(const Pixels& px) {
  const int right = static_cast<int>(px[0].size()) - 1, bottom = static_cast<int>(px.size()) - 1;
  const COLORREF black = RGB(0, 0, 0);
  for (int x = 0; x <= right; ++x) {
    EXPECT_EQ(px[0][x], black) << "top, x " << x;
    EXPECT_EQ(px[bottom][x], black) << "bottom, x " << x;
  }
  for (int y = 0; y <= bottom; ++y) {
    EXPECT_EQ(px[y][0], black) << "left, y " << y;
    EXPECT_EQ(px[y][right], black) << "right, y " << y;
  }
}

// The label's box sits in the middle of the inner rectangle, give or take
// the one pixel an odd remainder leaves.
void ExpectCentred(const Box& label, const RECT& inner) {
  ASSERT_FALSE(label.empty()) << "no label drawn";
  EXPECT_LE(std::abs((label.left - inner.left) - (inner.right - 1 - label.right)), 1);
  EXPECT_LE(std::abs((label.top - inner.top) - (inner.bottom - 1 - label.bottom)), 1);
}

TEST_F(ProgressBarTest, EmptyZeroAndNoNumberAllDrawAsZeroPercent) {
  const RECT inner = Inner();
  const Pixels before_update = BarPixels();
  ExpectFrame(before_update);
  for (int y = inner.top; y < inner.bottom; ++y)
    for (int x = inner.left; x < inner.right; ++x)
      ASSERT_TRUE(before_update[y][x] == Face() || before_update[y][x] == Highlight()) << x << "," << y;
  ExpectCentred(BoxOf(before_update, inner, Highlight()), inner);

  EXPECT_EQ(BarShowing("0"), before_update);
  EXPECT_EQ(BarShowing("abc"), before_update);
  EXPECT_EQ(BarShowing("12x"), before_update);
  EXPECT_NE(BarShowing("1"), before_update);
  EXPECT_EQ(BarShowing(""), before_update);
}

TEST_F(ProgressBarTest, FullBarIsHighlightWithTheLabelInHighlightText) {
  const RECT inner = Inner();
  const Pixels px = BarShowing("100");
  ExpectFrame(px);
  for (int y = inner.top; y < inner.bottom; ++y)
    for (int x = inner.left; x < inner.right; ++x)
      ASSERT_TRUE(px[y][x] == Highlight() || px[y][x] == HighlightText()) << x << "," << y;
  ExpectCentred(BoxOf(px, inner, HighlightText()), inner);
  // Above 100 the fill stops at the inner edge.
  const Pixels over = BarShowing("250");
  ExpectFrame(over);
  for (int x = inner.left; x < inner.right; ++x) EXPECT_EQ(over[inner.top][x], Highlight()) << "x " << x;
}

TEST_F(ProgressBarTest, FilledColumnsAreTheTruncatedShareOfTheInnerWidth) {
  struct Case {
    int inner_width;
    const char* percent;
    int filled;
  };
  for (const Case& c : std::vector<Case>{{200, "50", 100}, {300, "25", 75}, {200, "0", 0}, {200, "100", 200},
                                        {99, "50", 49}, {100, "29", 29}, {150, "99", 148}}) {
    SCOPED_TRACE(std::to_string(c.inner_width) + " px at " + c.percent + " %");
    SetInnerWidth(c.inner_width);
    const RECT inner = Inner();
    ASSERT_EQ(inner.right - inner.left, c.inner_width);
    const Pixels px = BarShowing(c.percent);
    const int split = inner.left + c.filled;
    // Filled columns hold only the fill and the light part of the label,
    // the others only the face and the dark part.
    for (int y = inner.top; y < inner.bottom; ++y)
      for (int x = inner.left; x < inner.right; ++x) {
        COLORREF p = px[y][x];
        if (x < split) ASSERT_TRUE(p == Highlight() || p == HighlightText()) << "filled " << x << "," << y;
        else ASSERT_TRUE(p == Face() || p == Highlight()) << "unfilled " << x << "," << y;
      }
    // The top inner row is clear of the label: the fill's edge shows there.
    for (int x = inner.left; x < inner.right; ++x)
      EXPECT_EQ(px[inner.top][x], x < split ? Highlight() : Face()) << "x " << x;
    ExpectFrame(px);
  }
}

// At 50 % the label straddles the split column. Its pixels, light on the
// left and dark on the right, are exactly those of the same label drawn
// whole in one colour.
TEST_F(ProgressBarTest, LabelChangesColourExactlyAtTheSplitColumn) {
  SetInnerWidth(200);
  const RECT inner = Inner();
  const int split = inner.left + 100;
  const Pixels px = BarShowing("50");
  std::vector<std::vector<bool>> label(px.size(), std::vector<bool>(px[0].size()));
  int left_part = 0, right_part = 0;
  for (int y = inner.top; y < inner.bottom; ++y)
    for (int x = inner.left; x < inner.right; ++x) {
      label[y][x] = x < split ? px[y][x] == HighlightText() : px[y][x] == Highlight();
      (x < split ? left_part : right_part) += label[y][x];
    }
  EXPECT_GT(left_part, 0);
  EXPECT_GT(right_part, 0);

  // The reference: "50%" in the bar's font, one colour, on the face.
  HWND bar = Item(2);
  HDC hdc = GetDC(bar);
  HGDIOBJ old_font = SelectObject(hdc, static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)));
  HBRUSH face = CreateSolidBrush(Face());
  FillRect(hdc, &inner, face);
  DeleteObject(face);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, Highlight());
  RECT area = inner;
  DrawText(hdc, "50%", -1, &area, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  SelectObject(hdc, old_font);
  ReleaseDC(bar, hdc);
  const Pixels reference = BarPixels();
  for (int y = inner.top; y < inner.bottom; ++y)
    for (int x = inner.left; x < inner.right; ++x)
      ASSERT_EQ(label[y][x], reference[y][x] == Highlight()) << x << "," << y;
}

TEST_F(ProgressBarTest, DrawingReleasesEverythingAndLeavesNoClipping) {
  for (const char* percent : {"0", "33", "100", "x"}) BarShowing(percent);
  EXPECT_EQ(GetGdiObjectCounts(), gdi_with_dialog);

  SetDlgItemText(dialog, 2, "50");
  HWND bar = Item(2);
  RECT r = ItemClient(2);
  HDC hdc = GetDC(bar);
  DrawProgress(bar, hdc, r);
  // The last clip covered only the filled part; a pixel right of it can be set.
  const COLORREF red = RGB(255, 0, 0);
  SetPixel(hdc, r.right - 2, 1, red);
  EXPECT_EQ(GetPixel(hdc, r.right - 2, 1), red);
  ReleaseDC(bar, hdc);
  EXPECT_EQ(GetGdiObjectCounts(), gdi_with_dialog);
}

}  // namespace
