// The system menu: opened by a click on the system-menu box or by Alt+Space,
// chosen from with the mouse and the keyboard, Move and Close carried out,
// and its look checked by pixels.
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/win16/display/screenshot.h"
#include "platform/win16/user/popup_menu_window.h"
#include "platform/win16/user/window_move.h"
#include "platform/win16/user/window_store.h"
#include "tests/win16/user/user_fixture.h"

namespace {
// Items of the system menu, by index.
enum Item { kRestore = 0, kMove = 1, kSize = 2, kFirstSeparator = 5, kClose = 6, kSwitchTo = 8 };

using Step = std::function<void(HeadlessDisplay&)>;

class SystemMenuTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    Fresh();
  }
  // A new main window with the focus on a control in it.
  void Fresh() {
    if (IsWindow(top)) DestroyWindow(top);
    // Only one main window exists at a time, since the previous one is destroyed before a case
    // reuses the fixture.
    top = CreateFramedWindow("Main", {100, 100, 400, 300});
    control = CreateChild(top, 1, {10, 10, 110, 60});
    RunMessagesUntilIdle();
    // Focus is set after activation has been handled, so later checks can tell whether closing the
    // menu gave focus back to control.
    SetFocus(control);
    RunMessagesUntilIdle();
    // start is the reference point for Box and Moved.
    GetWindowRect(top, &start);
    MessageLog().clear();
  }
  // The middle of the system-menu box: the frame is 6 pixels, the box 18 square.
  POINT Box() const { return {start.left + 15, start.top + 15}; }

  // Returns 0 when no popup menu is visible; the tests use that to check the menu is gone.
  static HWND Menu() {
    for (HWND h : TopLevelWindows()) {
      char name[32] = "";
      GetClassName(h, name, sizeof name);
      if (std::strcmp(name, kPopupMenuClass) == 0 && IsWindowVisible(h)) return h;
    }
    return 0;
  }
  // Rectangles come from the currently visible menu, so this is only meaningful while it is open;
  // the centre uses integer halves.
  static POINT ItemCentre(int index) {
    RECT r = MenuItemRect(Menu(), index);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Collects the distinct colours in a half-open rectangle, so a region drawn in exactly two
  // colours yields a set of two.
  std::set<COLORREF> Colours(RECT r) const {
    std::set<COLORREF> found;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) found.insert(ScreenPixel(x, y));
    return found;
  }

  // Handles what is injected; each time a loop of the window system waits
  // for input, the next step acts (an open menu, a window being moved).
  // Waiting once more than there are steps fails the test.
  void Run(std::vector<Step> steps) {
    size_t next = 0;
    // The hook captures next and steps by reference, which are locals of Run, so it is removed
    // before Run returns.
    display->SetIdleHook([&](HeadlessDisplay& d) {
      // Once every step has run, further waits do nothing here.
      if (next < steps.size()) steps[next++](d);
    });
    RunMessagesUntilIdle();
    display->SetIdleHook(nullptr);
    // Fewer steps run than were given means the loop stopped waiting before all of them.
    EXPECT_EQ(next, steps.size()) << "a step was not reached";
  }
  POINT Moved() const {
    RECT now;
    GetWindowRect(top, &now);
    return {now.left - start.left, now.top - start.top};
  }

  HWND top = 0, control = 0;
  RECT start{};
};

TEST_F(SystemMenuTest, KeyboardOpensChoosesMovesAndCloses) {
  struct Case {
    const char* name;
    std::vector<WORD> keys;  // after Alt+Space
    bool closed;
    POINT moved;
  } cases[] = {
      {"Escape closes the menu", {VK_ESCAPE}, false, {0, 0}},
      {"Alt closes the menu", {VK_MENU}, false, {0, 0}},
      {"Down to Close, past the separator, and Enter", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, true, {0, 0}},
      {"Up goes round to the last item", {VK_UP, VK_UP, VK_RETURN}, true, {0, 0}},
      {"the mnemonic of Close", {'C'}, true, {0, 0}},
      {"grey items cannot be chosen", {VK_RETURN, 'R', 'S', 'N', 'X', 'W', VK_ESCAPE}, false, {0, 0}},
      {"Move by the arrow keys, Enter keeps the place", {'M', VK_RIGHT, VK_RIGHT, VK_DOWN, VK_RETURN}, false,
       {2 * kMoveStep, kMoveStep}},
      {"Move chosen by Down and Enter", {VK_DOWN, VK_RETURN, VK_LEFT, VK_RETURN}, false, {-kMoveStep, 0}},
      {"Escape puts a moved window back", {'M', VK_LEFT, VK_UP, VK_ESCAPE}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    Fresh();
    display->TypeKeyWith(VK_MENU, VK_SPACE);
    // All keys are queued before the loop starts, so the menu must consume them in order.
    for (WORD k : c.keys) display->TypeKey(k);
    Run({});
    EXPECT_EQ(Menu(), 0) << c.name;
    EXPECT_EQ(!IsWindow(top), c.closed) << c.name;
    if (c.closed) {
      EXPECT_EQ(Count(top, WM_CLOSE), 1) << c.name;
      continue;
    }
    EXPECT_EQ(Moved().x, c.moved.x) << c.name;
    EXPECT_EQ(Moved().y, c.moved.y) << c.name;
    EXPECT_EQ(GetActiveWindow(), top) << c.name;
    EXPECT_EQ(GetFocus(), control) << c.name;
    // The menu and the move loop must swallow every key; none may reach the focused control as
    // WM_KEYDOWN.
    EXPECT_EQ(Count(control, WM_KEYDOWN), 0) << c.name << ": keys went past the menu";
  }
}

TEST_F(SystemMenuTest, MouseOpensChoosesMovesAndCloses) {
  // Outside the window spanning {100, 100, 400, 300} and outside the menu under its box.
  const POINT far_away{600, 450};
  struct Case {
    const char* name;
    bool press_and_drag;  // else a click on the box opens the menu
    std::vector<Step> steps;
    bool closed;
    POINT moved;
  } cases[] = {
      {"click Close", false, {[](HeadlessDisplay& d) { d.Click(ItemCentre(kClose)); }}, true, {0, 0}},
      {"drag down to Close and release",
       true,
       {[](HeadlessDisplay& d) {
         d.MoveMouse(ItemCentre(kMove));
         d.MoveMouse(ItemCentre(kClose));
         d.ReleaseMouse(ItemCentre(kClose));
       }},
       true,
       {0, 0}},
      {"a grey item closes the menu and does nothing", false,
       {[](HeadlessDisplay& d) { d.Click(ItemCentre(kSize)); }}, false, {0, 0}},
      {"a separator keeps the menu open", false,
       {[](HeadlessDisplay& d) { d.Click(ItemCentre(kFirstSeparator)); }, [](HeadlessDisplay& d) { d.TypeKey(VK_ESCAPE); }},
       false, {0, 0}},
      {"a click outside closes the menu", false, {[&](HeadlessDisplay& d) { d.Click(far_away); }}, false, {0, 0}},
      {"a slow second click on the box closes the menu", false,
       {[&](HeadlessDisplay& d) {
         // Advancing the clock past the double-click time keeps the second click from counting as
         // a double click, which would close the window, as the next test shows.
         d.AdvanceClock(GetDoubleClickTime() + 100);
         d.Click(Box());
       }},
       false, {0, 0}},
      {"Move follows the mouse until a click", false,
       {[](HeadlessDisplay& d) { d.Click(ItemCentre(kMove)); },
        [](HeadlessDisplay& d) {
          // Moving starts from the first mouse position, so the window moves by (330 - 300, 320 -
          // 300) = (30, 20).
          d.MoveMouse({300, 300});
          d.MoveMouse({310, 305});
          d.MoveMouse({330, 320});
          d.Click({330, 320});
        }},
       false, {30, 20}},
  };
  for (Case& c : cases) {
    Fresh();
    if (c.press_and_drag) {
      // Pressing without releasing keeps the button down, so the step can drag through the items.
      display->MoveMouse(Box());
      display->PressMouse(Box());
    } else {
      display->Click(Box());
    }
    Run(c.steps);
    EXPECT_EQ(Menu(), 0) << c.name;
    EXPECT_EQ(!IsWindow(top), c.closed) << c.name;
    if (c.closed) continue;
    EXPECT_EQ(Moved().x, c.moved.x) << c.name;
    EXPECT_EQ(Moved().y, c.moved.y) << c.name;
    // Neither the menu nor a move may ask the window to close.
    EXPECT_EQ(Count(top, WM_CLOSE), 0) << c.name;
  }
}

TEST_F(SystemMenuTest, DoubleClickOnTheBoxClosesTheWindow) {
  // Two clicks with no clock advance fall within the double-click time.
  display->Click(Box());
  display->Click(Box());
  Run({});
  EXPECT_FALSE(IsWindow(top));
  EXPECT_EQ(Count(top, WM_CLOSE), 1);
}

TEST_F(SystemMenuTest, MenuLooksAsWindows31DrewIt) {
  // Screenshots go to a directory under the build tree, created if missing.
  std::filesystem::path gallery = std::filesystem::path(VORPA_BUILD_DIR) / "gallery";
  std::filesystem::create_directories(gallery);
  RECT menu{}, restore{}, move{}, size{}, separator{}, close{};
  // Runs at the first wait, while the menu opened by Alt+Space is on screen, and records
  // rectangles for the checks after Run.
  auto look = [&](HeadlessDisplay& d) {
    EXPECT_TRUE(SaveScreenshot((gallery / "system_menu.png").string().c_str()));
    GetWindowRect(Menu(), &menu);
    restore = MenuItemRect(Menu(), kRestore);
    move = MenuItemRect(Menu(), kMove);
    size = MenuItemRect(Menu(), kSize);
    separator = MenuItemRect(Menu(), kFirstSeparator);
    close = MenuItemRect(Menu(), kClose);
    // Opened by the keyboard: the bar is on the first item, grey as it is.
    EXPECT_EQ(Colours(restore), (std::set<COLORREF>{GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_GRAYTEXT)}));
    EXPECT_EQ(Colours(move), (std::set<COLORREF>{GetSysColor(COLOR_MENU), GetSysColor(COLOR_MENUTEXT)}));
    EXPECT_EQ(Colours(size), (std::set<COLORREF>{GetSysColor(COLOR_MENU), GetSysColor(COLOR_GRAYTEXT)}));
    EXPECT_EQ(Colours(close), (std::set<COLORREF>{GetSysColor(COLOR_MENU), GetSysColor(COLOR_MENUTEXT)}));
    // "Alt+F4" stands in a column of its own, right of "Close".
    RECT shortcut{close.left + (close.right - close.left) / 2, close.top, close.right, close.bottom};
    EXPECT_TRUE(Colours(shortcut).count(GetSysColor(COLOR_MENUTEXT)));
    int middle = (separator.top + separator.bottom) / 2;
    // The middle row of the separator is a line in the menu text colour, while the rows above it
    // are plain menu colour.
    EXPECT_EQ(Colours({separator.left, middle, separator.right, middle + 1}),
              std::set<COLORREF>{GetSysColor(COLOR_MENUTEXT)});
    EXPECT_EQ(Colours({separator.left, separator.top, separator.right, middle}),
              std::set<COLORREF>{GetSysColor(COLOR_MENU)});
    // The menu's top row is a black border.
    EXPECT_EQ(Colours({menu.left, menu.top, menu.right, menu.top + 1}), std::set<COLORREF>{RGB(0, 0, 0)});
    // Down moves the bar from Restore to Move, which bar_moved checks at the next wait.
    d.TypeKey(VK_DOWN);
  };
  auto bar_moved = [&](HeadlessDisplay& d) {
    EXPECT_TRUE(SaveScreenshot((gallery / "system_menu_move_highlighted.png").string().c_str()));
    EXPECT_EQ(Colours(move), (std::set<COLORREF>{GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)}));
    EXPECT_EQ(Colours(restore), (std::set<COLORREF>{GetSysColor(COLOR_MENU), GetSysColor(COLOR_GRAYTEXT)}));
    d.TypeKey(VK_ESCAPE);
  };
  display->TypeKeyWith(VK_MENU, VK_SPACE);
  Run({look, bar_moved});
  // Under the system-menu box, below the caption.
  EXPECT_EQ(menu.left, start.left + 6);
  EXPECT_EQ(menu.top, start.top + 25);
  // What the menu covered is painted again.
  EXPECT_EQ(ScreenPixel((menu.left + menu.right) / 2, menu.bottom - 2), RGB(255, 255, 255));
}
}  // namespace
