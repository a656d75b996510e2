// The directory list: its items for each form of curDir, the path read back
// from a selected item, the owner-drawn look checked by pixels, and the
// rebuild done with redrawing off.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/win16/gdi.h"
#include "tests/ui/directory_list_dialog.h"
#include "ui/directory_list.h"

namespace {

using Items = std::vector<std::string>;

class DirectoryListTest : public ListsTest {
 protected:
  void SetUp() override {
    ListsTest::SetUp();
    drives.AddDrive('C', DriveKind::Fixed, "SYSTEM");
    drives.MakeHostDir('C', "WINDOWS/SYSTEM/COLOR");
    drives.MakeHostDir('C', "WINDOWS/SYSTEM/FONTS");
    drives.WriteHostFile('C', "WINDOWS/SYSTEM/WIN.INI", "[windows]\r\n");
    drives.WriteHostFile('C', "WINDOWS/WIN.COM", "");
    OpenLists();
  }

  // Rebuilds the list and lets it paint, as the program's loop would.
  void Build(const std::string& directory) {
    BuildDirList(dlg, directory.c_str());
    Pump(dlg);
  }
  RECT ItemRect(int index) const {
    RECT r{};
    Send(kDirList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
  }
};

TEST(PadZero, PutsZerosInFrontUpToTheCount) {
  struct Case {
    int32_t num;
    int count;
    const char* text;
  } cases[] = {{0, 3, "000"}, {7, 3, "007"}, {42, 3, "042"},  {999, 3, "999"},
               {1234, 3, "1234"}, {5, 0, "5"}, {-5, 3, "0-5"}, {12, 5, "00012"}};
  for (const Case& c : cases) EXPECT_EQ(PadZero(c.num, c.count), c.text) << c.num << " " << c.count;
}

TEST_F(DirectoryListTest, ExampleShowsPathCurrentAndChildItemsInOrder) {
  Build("C:\\WINDOWS\\SYSTEM");
  EXPECT_EQ(ItemTexts(kDirList), (Items{"000c:\\|7", "001WINDOWS|7", "002SYSTEM|8", "999COLOR|6", "999FONTS|6"}));
  EXPECT_EQ(Send(kDirList, LB_GETCURSEL), 2);
  EXPECT_EQ(curItem, 2);
  Screenshot("directory_list_example");
}

TEST_F(DirectoryListTest, ItemsForEachFormOfTheDirectory) {
  drives.MakeHostDir('C', "M\xC3\xBCll");  // "Müll" on the host
  drives.MakeHostDir('C', ".hidden");
  struct Case {
    const char* directory;
    Items items;
    int selected;
  } cases[] = {
      // A root stands whole, as curDir holds it, with its subdirectories.
      {"C:\\", {"000C:\\|8", "999M\xFCll|6", "999WINDOWS|6"}, 0},
      // A trailing backslash below the root: one current item holding the whole path.
      {"C:\\WINDOWS\\", {"000C:\\WINDOWS\\|8", "999SYSTEM|6"}, 0},
      // Letter and colon: the drive root's subdirectories.
      {"C:", {"000C:|8", "999M\xFCll|6", "999WINDOWS|6"}, 0},
      // No subdirectories: path items and the current item only.
      {"C:\\WINDOWS\\SYSTEM\\FONTS", {"000c:\\|7", "001WINDOWS|7", "002SYSTEM|7", "003FONTS|8"}, 3},
      // A directory that cannot be searched still shows its path.
      {"C:\\NOWHERE\\ELSE", {"000c:\\|7", "001NOWHERE|7", "002ELSE|8"}, 2},
      // Names keep the case curDir gives them; only the drive is lower-cased.
      {"C:\\windows", {"000c:\\|7", "001windows|8", "999SYSTEM|6"}, 1},
  };
  for (const Case& c : cases) {
    Build(c.directory);
    EXPECT_EQ(ItemTexts(kDirList), c.items) << c.directory;
    EXPECT_EQ(Send(kDirList, LB_GETCURSEL), c.selected) << c.directory;
    EXPECT_EQ(curItem, c.selected) << c.directory;
  }
}

TEST_F(DirectoryListTest, DotEntriesAndFilesAreNeverShown) {
  drives.WriteHostFile('C', "WINDOWS/SYSTEM/COLOR/PALETTE.DAT", "x");
  drives.MakeHostDir('C', "WINDOWS/.git");  // a dot name is hidden
  Build("C:\\WINDOWS\\SYSTEM\\COLOR");
  EXPECT_EQ(ItemTexts(kDirList), (Items{"000c:\\|7", "001WINDOWS|7", "002SYSTEM|7", "003COLOR|8"}));
  Build("C:\\WINDOWS");
  EXPECT_EQ(ItemTexts(kDirList), (Items{"000c:\\|7", "001WINDOWS|8", "999SYSTEM|6"}));
}

TEST_F(DirectoryListTest, ChildrenFollowTheWindowSystemCollationNotTheHiddenSuffix) {
  for (const char* name : {"usr/lib64", "usr/lib32", "usr/lib", "usr/Lib-old", "usr/X11", "usr/\xC3\xA9t\xC3\xA9", "usr/fonts"})
    drives.MakeHostDir('C', name);
  Build("C:\\usr");
  EXPECT_EQ(ItemTexts(kDirList), (Items{"000c:\\|7", "001usr|8", "999\xE9t\xE9|6", "999fonts|6", "999Lib-old|6",
                                        "999lib|6", "999lib32|6", "999lib64|6", "999X11|6"}));
}

TEST_F(DirectoryListTest, DoubleClickPathForEachItem) {
  struct Case {
    const char* directory;
    int selected;
    const char* path;
  } cases[] = {
      {"C:\\WINDOWS\\SYSTEM", 0, "c:\\"},
      {"C:\\WINDOWS\\SYSTEM", 1, "c:\\WINDOWS"},
      {"C:\\WINDOWS\\SYSTEM", 2, "c:\\WINDOWS\\SYSTEM"},
      {"C:\\WINDOWS\\SYSTEM", 3, "c:\\WINDOWS\\SYSTEM\\COLOR"},
      {"C:\\WINDOWS\\SYSTEM", 4, "c:\\WINDOWS\\SYSTEM\\FONTS"},
      {"C:\\", 0, "C:\\"},
      {"C:\\", 1, "C:\\WINDOWS"},
      {"C:\\WINDOWS\\", 0, "C:\\WINDOWS"},
      {"C:\\WINDOWS\\", 1, "C:\\WINDOWS\\SYSTEM"},
      {"C:", 0, "C:\\"},
      {"C:", 1, "C:\\WINDOWS"},
  };
  for (const Case& c : cases) {
    Build(c.directory);
    Send(kDirList, LB_SETCURSEL, static_cast<WPARAM>(c.selected));
    Pump(dlg);
    EXPECT_EQ(DirFromDirList(Control(kDirList)), c.path) << c.directory << " item " << c.selected;
  }
  Send(kDirList, LB_SETCURSEL, static_cast<WPARAM>(-1));
  EXPECT_EQ(DirFromDirList(Control(kDirList)), "");
}

// A list box holds as many items as its 16-bit indices reach. A folder with
// more subfolders than that shows as many as fit, and its last item is still
// reached by the keyboard and read back as a path below the folder.
TEST_F(DirectoryListTest, AFolderWithMoreChildrenThanAListHoldsStaysWhole) {
  constexpr int kChildren = 32'800;
  const std::string many = drives.HostPath('C', "MANY");
  ASSERT_EQ(mkdir(many.c_str(), 0755), 0);
  for (int i = 0; i < kChildren; ++i) {
    const std::string child = many + "/D" + std::to_string(100'000 + i);
    ASSERT_EQ(mkdir(child.c_str(), 0755), 0);
  }
  Build("C:\\MANY");
  EXPECT_EQ(Send(kDirList, LB_GETCOUNT), 32'767);
  const Items texts = ItemTexts(kDirList);
  EXPECT_EQ(texts[0], "000c:\\|7");
  EXPECT_EQ(texts[1], "001MANY|8");
  SendMessage(Control(kDirList), WM_KEYDOWN, VK_END, 0);
  Pump(dlg);
  const std::string last = DirFromDirList(Control(kDirList)).str();
  EXPECT_EQ(last.substr(0, 10), "c:\\MANY\\D1") << last;
  EXPECT_EQ(last.size(), 15u) << last;
}

TEST_F(DirectoryListTest, ChildBecomesTheCurrentItemOneLevelDeeper) {
  Build("C:\\WINDOWS\\SYSTEM");
  Send(kDirList, LB_SETCURSEL, 4);
  Build(DirFromDirList(Control(kDirList)).str());
  EXPECT_EQ(ItemTexts(kDirList), (Items{"000c:\\|7", "001WINDOWS|7", "002SYSTEM|7", "003FONTS|8"}));
  EXPECT_EQ(curItem, 3);
}

TEST_F(DirectoryListTest, CurrentItemIndexIsTakenWhenTheCurrentItemIsDrawn) {
  Build("C:\\WINDOWS\\SYSTEM");
  BuildDirList(dlg, "C:\\WINDOWS");
  EXPECT_EQ(curItem, 2) << "nothing is drawn while the list is rebuilt";
  Pump(dlg);
  EXPECT_EQ(curItem, 1);
  // The walk from a child jumps to the item curItem names.
  Send(kDirList, LB_SETCURSEL, 2);
  curItem = 0;
  EXPECT_EQ(DirFromDirList(Control(kDirList)), "c:\\SYSTEM");
}

// Every message the list box gets during a rebuild, with draw requests for it in between.
std::vector<std::pair<UINT, WPARAM>>& ListLog() {
  static std::vector<std::pair<UINT, WPARAM>> log;
  return log;
}
WNDPROC g_list_proc = nullptr;
LRESULT LoggingListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_SETREDRAW || msg == LB_RESETCONTENT || msg == LB_ADDSTRING || msg == LB_SETCURSEL ||
      msg == WM_PAINT)
    ListLog().push_back({msg, wp});
  return CallWindowProc(g_list_proc, hwnd, msg, wp, lp);
}

TEST_F(DirectoryListTest, RebuildsWithRedrawingSwitchedOff) {
  Build("C:\\");
  g_list_proc = reinterpret_cast<WNDPROC>(
      SetWindowLong(Control(kDirList), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&LoggingListProc)));
  ListLog().clear();
  Build("C:\\WINDOWS\\SYSTEM");
  std::vector<std::pair<UINT, WPARAM>> expected{{WM_SETREDRAW, FALSE}, {LB_RESETCONTENT, 0}};
  for (int i = 0; i < 5; ++i) expected.push_back({LB_ADDSTRING, 0});
  expected.insert(expected.end(), {{LB_SETCURSEL, 2}, {WM_SETREDRAW, TRUE}, {WM_PAINT, 0}});
  EXPECT_EQ(ListLog(), expected);
}

TEST_F(DirectoryListTest, PicturesIndentedByLevelAndOnlyTheTextHighlighted) {
  Build("C:\\WINDOWS\\SYSTEM");
  HWND list = Control(kDirList);
  HDC hdc = GetDC(list);
  SelectObject(hdc, static_cast<HGDIOBJ>(SendMessage(list, WM_GETFONT, 0, 0)));
  const char* names[] = {"c:\\", "WINDOWS", "SYSTEM", "COLOR", "FONTS"};
  const int pictures[] = {7, 7, 8, 6, 6};
  const int levels[] = {0, 1, 2, 3, 3};  // children one step below the current item
  for (int i = 0; i < 5; ++i) {
    RECT item = ItemRect(i);
    int picture_left = item.left + 4 * levels[i] + 4;
    int picture_top = item.top + (item.bottom - item.top - 15) / 2;
    EXPECT_TRUE(PictureAt(list, pictures[i], picture_left, picture_top, 16, 15, item.top, item.bottom)) << i;
    EXPECT_FALSE(PictureAt(list, pictures[i], picture_left + 1, picture_top, 16, 15, item.top, item.bottom)) << i;
    RECT text = MeasuredText(hdc, names[i], picture_left + 18, item.top);
    int mid = (item.top + item.bottom) / 2;
    // The selected current item: its text box and nothing else takes the highlight.
    COLORREF box = GetSysColor(i == 2 ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    EXPECT_EQ(Pixel(list, item.left, mid), GetSysColor(COLOR_WINDOW)) << i;
    EXPECT_EQ(Pixel(list, picture_left + 16, mid), GetSysColor(COLOR_WINDOW)) << i;
    EXPECT_EQ(Pixel(list, text.left - 1, mid), box) << i;
    EXPECT_EQ(Pixel(list, text.right, mid), box) << i;
    EXPECT_EQ(Pixel(list, text.right + 1, mid), GetSysColor(COLOR_WINDOW)) << i;
    EXPECT_EQ(Pixel(list, item.right - 1, mid), GetSysColor(COLOR_WINDOW)) << i;
  }
  ReleaseDC(list, hdc);
}

// A folder's name is shown as it is: an '&' in it is no mnemonic mark. The
// highlighted text box of the current item spans the name with its '&'.
TEST_F(DirectoryListTest, AnAmpersandInANameIsShownAsItIs) {
  drives.MakeHostDir('C', "TOM&JERRY");
  Build("C:\\TOM&JERRY");
  HWND list = Control(kDirList);
  HDC hdc = GetDC(list);
  SelectObject(hdc, static_cast<HGDIOBJ>(SendMessage(list, WM_GETFONT, 0, 0)));
  const RECT item = ItemRect(1);
  const int text_left = item.left + 4 * 1 + 4 + 18;
  RECT literal{text_left, item.top, text_left, item.top};
  DrawText(hdc, "TOM&JERRY", -1, &literal, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_CALCRECT | DT_NOPREFIX);
  ReleaseDC(list, hdc);
  const int mid = (item.top + item.bottom) / 2;
  EXPECT_EQ(Pixel(list, literal.right, mid), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(Pixel(list, literal.right + 1, mid), GetSysColor(COLOR_WINDOW));
}

TEST_F(DirectoryListTest, HighlightAndFocusRectangleFollowActionAndState) {
  Build("C:\\WINDOWS\\SYSTEM");
  HWND list = Control(kDirList);
  HDC hdc = GetDC(dlg);
  const RECT item = kHandDrawnItem;
  auto draw = [&](UINT action, UINT state) {
    DrawDirListItem(DrawRequest(list, 1, action, state, hdc, item));
    std::vector<COLORREF> pixels;
    for (int y = item.top - 2; y < item.bottom + 2; ++y)
      for (int x = item.left; x < item.right; ++x) pixels.push_back(GetPixel(hdc, x, y));
    return pixels;
  };
  auto index_to_point = [&](size_t i) {
    int width = item.right - item.left;
    return POINT{item.left + static_cast<int>(i) % width, item.top - 2 + static_cast<int>(i) / width};
  };
  // Item 1 ("WINDOWS", level 1): text at 10 + 4 + 4 + 18; the box one pixel around it.
  RECT text = MeasuredText(hdc, "WINDOWS", item.left + 26, item.top);
  RECT text_box = text;
  InflateRect(&text_box, 1, 1);

  for (const LookCase& c : LookCases()) {
    // The same look without focus dots: a focus change without the focus
    // (highlighted), or a plain draw.
    std::vector<COLORREF> without_focus = draw(c.highlighted ? ODA_FOCUS : ODA_DRAWENTIRE, 0);
    std::vector<COLORREF> drawn = draw(c.action, c.state);
    SCOPED_TRACE(testing::Message() << "action " << c.action << " state " << c.state);
    RECT changed{};
    for (size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i] == without_focus[i]) continue;
      POINT pt = index_to_point(i);
      RECT dot{pt.x, pt.y, pt.x + 1, pt.y + 1};
      UnionRect(&changed, &changed, &dot);
    }
    if (c.focus) {
      EXPECT_TRUE(EqualRect(&changed, &text_box)) << changed.left << "," << changed.top << "," << changed.right
                                                  << "," << changed.bottom;
    } else {
      EXPECT_TRUE(IsRectEmpty(&changed));
    }
    // Inside the text box: its fill and the text, in the colours of the look.
    COLORREF fill = GetSysColor(c.highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    COLORREF ink = GetSysColor(c.highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    int fill_pixels = 0, ink_pixels = 0, others = 0;
    for (int y = text.top; y < text.bottom; ++y)
      for (int x = text.left; x < text.right; ++x) {
        COLORREF p = GetPixel(hdc, x, y);
        (p == fill ? fill_pixels : p == ink ? ink_pixels : others)++;
      }
    EXPECT_GT(fill_pixels, ink_pixels);
    EXPECT_GT(ink_pixels, 0);
    EXPECT_EQ(others, 0);
    // Outside it the window colour: indentation, the gap after the picture, the rest of the item.
    int mid = (item.top + item.bottom) / 2;
    for (int x : {item.left, item.left + 7, text_box.left - 1, text_box.right, item.right - 1})
      EXPECT_EQ(GetPixel(hdc, x, mid), GetSysColor(COLOR_WINDOW)) << x;
  }
  ReleaseDC(dlg, hdc);
}

TEST_F(DirectoryListTest, PictureCentredWithTruncatingDivision) {
  Build("C:\\WINDOWS\\SYSTEM");
  HWND list = Control(kDirList);
  HDC hdc = GetDC(dlg);
  // 12 pixels high: (12 - 15) / 2 is -1, not -2.
  for (int height : {12, 15, 20, 25}) {
    RECT item{10, 240, 250, 240 + height};
    FillRect(hdc, &item, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DrawDirListItem(DrawRequest(list, 0, ODA_DRAWENTIRE, 0, hdc, item));
    int top = item.top + (height - 15) / 2;
    EXPECT_TRUE(PictureAt(dlg, 7, item.left + 4, top, 16, 15, 0, 1000)) << height;
  }
  ReleaseDC(dlg, hdc);
}

TEST_F(DirectoryListTest, EmptyListDrawsNoFocusAndKeepsGdiObjects) {
  Build("C:\\WINDOWS\\SYSTEM");
  HWND list = Control(kDirList);
  GdiObjectCounts before = GetGdiObjectCounts();
  InvalidateRect(list, nullptr, TRUE);
  UpdateWindow(list);
  SetFocus(list);
  Pump(dlg);
  Send(kDirList, LB_SETCURSEL, 4);
  Pump(dlg);
  EXPECT_EQ(GetGdiObjectCounts(), before);

  // Item 0xFFFF of an empty list: the background only.
  HDC hdc = GetDC(dlg);
  const RECT item = kHandDrawnItem;
  Send(kDirList, LB_RESETCONTENT);
  COLORREF text_color = GetTextColor(hdc);
  DrawDirListItem(DrawRequest(list, 0xFFFF, ODA_FOCUS, ODS_FOCUS, hdc, item));
  for (int x = item.left; x < item.right; ++x) {
    ASSERT_EQ(GetPixel(hdc, x, item.top), GetSysColor(COLOR_WINDOW)) << x;
  }
  EXPECT_EQ(GetTextColor(hdc), text_color);
  ReleaseDC(dlg, hdc);
}

TEST_F(DirectoryListTest, OutOfMemoryWhileDrawingReleasesEverything) {
  Build("C:\\WINDOWS\\SYSTEM");
  HWND list = Control(kDirList);
  HDC hdc = GetDC(dlg);
  ExpectReleasedWhenMemoryRunsOut(hdc, [&] {
    DrawDirListItem(DrawRequest(list, 2, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS, hdc, kHandDrawnItem));
  });
  ReleaseDC(dlg, hdc);
}

TEST_F(DirectoryListTest, DeepDirectoryScreenshot) {
  drives.MakeHostDir('C', "PROJECTS/VORPA/SOURCE/UI/LISTS/BUILD");
  drives.MakeHostDir('C', "PROJECTS/VORPA/SOURCE/UI/LISTS/TESTS");
  drives.MakeHostDir('C', "PROJECTS/VORPA/SOURCE/UI/LISTS/DOCS");
  Build("C:\\PROJECTS\\VORPA\\SOURCE\\UI\\LISTS");
  EXPECT_EQ(ItemTexts(kDirList), (Items{"000c:\\|7", "001PROJECTS|7", "002VORPA|7", "003SOURCE|7", "004UI|7",
                                    "005LISTS|8", "999BUILD|6", "999DOCS|6", "999TESTS|6"}));
  HWND list = Control(kDirList);
  RECT child = ItemRect(6);
  EXPECT_TRUE(PictureAt(list, 6, child.left + 4 * 6 + 4, child.top + (child.bottom - child.top - 15) / 2, 16, 15,
                        child.top, child.bottom));
  Screenshot("directory_list_deep");
}

}  // namespace
