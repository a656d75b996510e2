// Shortening the path shown in the progress dialog: which candidate a control
// of a given width shows, the exact-width fit, and the cuts of one directory.
#include <string>
#include <vector>

#include "tests/ui/progress_fixture.h"
#include "ui/progress_reporting.h"

namespace {

// Width in pixels in a plain DC's default font, the font MinimizeName measures in.
int PlainWidth(const std::string& text) {
  HDC hdc = GetDC(0);
  int width = LOWORD(GetTextExtent(hdc, text.c_str(), static_cast<int>(text.size())));
  ReleaseDC(0, hdc);
  return width;
}

struct CandidateRow {
  std::string path;
  std::vector<std::string> candidates;
};

const std::vector<CandidateRow> kCandidateTable = {
    {"c:\\windows\\system\\vga.drv",
     {"c:\\windows\\system\\vga.drv", "c:\\...\\system\\vga.drv", "c:\\...\\vga.drv", "...\\vga.drv", "vga.drv"}},
    {"c:\\a\\b\\c\\d\\file.txt",
     {"c:\\a\\b\\c\\d\\file.txt", "c:\\...\\b\\c\\d\\file.txt", "c:\\...\\c\\d\\file.txt", "c:\\...\\d\\file.txt",
      "c:\\...\\file.txt", "...\\file.txt", "file.txt"}},
    {"c:\\readme.txt", {"c:\\readme.txt", "c:readme.txt", "readme.txt"}},
    {"c:\\cur\\..\\x\\f.txt",
     {"c:\\cur\\..\\x\\f.txt", "c:\\...\\..\\x\\f.txt", "c:\\...\\x\\f.txt", "c:\\...\\f.txt", "...\\f.txt", "f.txt"}},
    // Dots in the file name are not directory marks.
    {"c:\\dir\\a.b.c", {"c:\\dir\\a.b.c", "c:\\...\\a.b.c", "...\\a.b.c", "a.b.c"}},
    {"x.y\\a.b.c", {"x.y\\a.b.c", "...\\a.b.c", "a.b.c"}},
    // A drive without a backslash: the drive goes on its own.
    {"c:f.txt", {"c:f.txt", "f.txt"}},
};

using MinimizeNameTest = ProgressDialogTest;

// The shown text is the first candidate, in the table's order, that fits the
// control, else the last. Each candidate's own width and one pixel less are
// tried, so every exact fit and every step to the next candidate is seen (a
// "...\" is wider than a one-letter directory, so widths do not always shrink).
// Widths come from the plain DC, not from the control's own font.
std::string ExpectedFor(const CandidateRow& row, int width) {
  for (const std::string& candidate : row.candidates)
    if (PlainWidth(candidate) <= width) return candidate;
  return row.candidates.back();
}

TEST_F(MinimizeNameTest, ShowsTheFirstCandidateThatFitsTheControl) {
  for (const CandidateRow& row : kCandidateTable) {
    SCOPED_TRACE(row.path);
    for (const std::string& candidate : row.candidates) {
      for (int width : {PlainWidth(candidate), PlainWidth(candidate) - 1}) {
        SetItemWidth(1, width);
        EXPECT_EQ(MinimizeName(row.path.c_str()).str(), ExpectedFor(row, width)) << "width " << width;
      }
    }
  }
  EXPECT_EQ(GetGdiObjectCounts(), gdi_with_dialog);
}

TEST_F(MinimizeNameTest, BareFileNameIsShownEvenWhenTooWide) {
  SetItemWidth(1, 3);
  EXPECT_EQ(MinimizeName("c:\\windows\\system\\vga.drv").str(), "vga.drv");
  EXPECT_EQ(MinimizeName("readme.txt").str(), "readme.txt");
  EXPECT_EQ(MinimizeName("a.b.c").str(), "a.b.c");
}

TEST_F(MinimizeNameTest, PathThatFitsTheTemplateControlIsUnchanged) {
  const std::string path = "c:\\windows\\system\\vga.drv";
  ASSERT_LE(PlainWidth(path), ItemClient(1).right);
  EXPECT_EQ(MinimizeName(path.c_str()).str(), path);
}

TEST_F(MinimizeNameTest, TooBigOnlyWhenWiderThanTheWidth) {
  HDC hdc = GetDC(0);
  for (const char* text : {"c:\\...\\vga.drv", "W", "a.b.c"}) {
    int width = PlainWidth(text);
    ASSERT_GT(width, 0);
    EXPECT_FALSE(TooBig(hdc, width, text)) << text;
    EXPECT_FALSE(TooBig(hdc, width + 1, text)) << text;
    EXPECT_TRUE(TooBig(hdc, width - 1, text)) << text;
  }
  EXPECT_FALSE(TooBig(hdc, 0, ""));
  ReleaseDC(0, hdc);
}

TEST(CutFirstDirectoryTest, RemovesOneLeadingDirectory) {
  const std::string a79(79, 'a');
  const std::string b100(100, 'b');
  struct Case {
    std::string before, after;
  };
  const std::vector<Case> cases = {
      {"\\", ""},
      {"", ""},
      {"\\windows\\system\\", "\\...\\system\\"},
      {"\\...\\system\\", "\\...\\"},
      {"\\...\\", "\\"},
      {"windows\\system\\", "...\\system\\"},
      {"...\\system\\", "...\\"},
      {"...\\", ""},
      {"system", ""},
      // The four characters after a leading dot go, whatever they are.
      {"\\..\\x\\", "\\...\\"},
      {"..\\x\\y\\", "...\\y\\"},
      // Every step keeps 79 characters: the root's removal cuts the backslash
      // behind 79 letters off, so nothing of the directory is left.
      {"\\" + a79 + "aaaaaaaaaaa\\bbb\\", "\\"},
      {"x\\" + b100, "...\\" + std::string(75, 'b')},
      {"\\x\\" + b100, "\\...\\" + std::string(74, 'b')},
  };
  for (const Case& c : cases) {
    ShortString s = c.before.c_str();
    CutFirstDirectory(s);
    EXPECT_EQ(s.str(), c.after) << "from \"" << c.before << "\"";
  }
}

}  // namespace
