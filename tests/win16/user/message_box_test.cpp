// The message box window answered by injected keys and clicks.
#include "platform/win16/gdi/device.h"
#include "platform/win16/user/message_box_window.h"
#include "tests/win16/user/user_fixture.h"

namespace {
// Run shows a message box window and answers it through the display's idle hook, storing what that
// hook saw in box and owner_enabled_while_shown.
class MessageBoxTest : public UserTest {
 protected:
  // Runs a box; when its loop first waits, `answer` injects the user's input.
  int Run(HWND owner, UINT style, std::function<void(HeadlessDisplay&)> answer) {
    bool answered = false;
    // The answered flag makes the hook act only on the first wait; later idle calls return at once
    // while the box finishes.
    display->SetIdleHook([&](HeadlessDisplay& d) {
      if (answered) return;
      answered = true;
      // While the box's loop waits, the active window is the box itself.
      box = GetActiveWindow();
      // With no owner (0) there is nothing to disable, so the flag stays true.
      owner_enabled_while_shown = owner ? IsWindowEnabled(owner) != FALSE : true;
      answer(d);
    });
    int result = ShowMessageBoxWindow(owner, "Overwrite the file?", "File Exists", style);
    // Clears the hook so later idle waits do not call a lambda whose captured locals are gone.
    display->SetIdleHook(nullptr);
    return result;
  }
  HWND box = 0;
  bool owner_enabled_while_shown = true;
};

// Tab moves the default button and wraps from the last to the first. Escape answers Cancel, or OK
// in an OK-only box, and does nothing in a Yes/No box, so 'N' must answer there.
TEST_F(MessageBoxTest, KeysAnswerTheBox) {
  struct Case {
    const char* name;
    UINT style;
    std::vector<WORD> keys;
    int expected;
  } cases[] = {
      {"Enter on the first button", MB_YESNOCANCEL, {VK_RETURN}, IDYES},
      {"Enter on the chosen default", MB_YESNOCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
      {"Tab moves the default", MB_YESNOCANCEL, {VK_TAB, VK_TAB, VK_RETURN}, IDCANCEL},
      {"Tab wraps", MB_YESNO, {VK_TAB, VK_TAB, VK_RETURN}, IDYES},
      {"Escape cancels", MB_YESNOCANCEL, {VK_ESCAPE}, IDCANCEL},
      {"Escape in an OK box", MB_OK, {VK_ESCAPE}, IDOK},
      {"Escape in a Yes/No box does nothing", MB_YESNO, {VK_ESCAPE, 'N'}, IDNO},
      {"Mnemonic", MB_YESNOCANCEL, {'N'}, IDNO},
      {"Mnemonic Y", MB_YESNO | MB_ICONQUESTION, {'Y'}, IDYES},
      {"OK/Cancel", MB_OKCANCEL | MB_ICONEXCLAMATION, {VK_TAB, VK_RETURN}, IDCANCEL},
  };
  for (const Case& c : cases) {
    int result = Run(0, c.style, [&](HeadlessDisplay& d) {
      for (WORD k : c.keys) d.TypeKey(k);
    });
    EXPECT_EQ(result, c.expected) << c.name;
    // After answering, the box window is destroyed.
    EXPECT_FALSE(IsWindow(box)) << c.name;
  }
}

TEST_F(MessageBoxTest, AltSpaceOpensTheSystemMenuInsteadOfPressingTheButton) {
  struct Case {
    const char* name;
    std::vector<WORD> keys;  // after Alt+Space
    int expected;
  } cases[] = {
      {"Escape leaves the menu, the next one the box", {VK_ESCAPE, VK_ESCAPE}, IDCANCEL},
      {"Escape leaves the menu, Enter then answers", {VK_ESCAPE, VK_RETURN}, IDOK},
      {"Close in the menu", {'C'}, IDCANCEL},
  };
  for (const Case& c : cases) {
    int result = Run(0, MB_OKCANCEL, [&](HeadlessDisplay& d) {
      // Alt+Space opens the box's system menu. The first Escape closes only that menu, and 'C'
      // picks Close, which answers Cancel.
      d.TypeKeyWith(VK_MENU, VK_SPACE);
      for (WORD k : c.keys) d.TypeKey(k);
    });
    EXPECT_EQ(result, c.expected) << c.name;
  }
}

TEST_F(MessageBoxTest, ClickOnAButtonAnswersAndTheOwnerIsDisabledMeanwhile) {
  HWND owner = CreateFramedWindow("Owner", {10, 10, 300, 200});
  RunMessagesUntilIdle();
  int result = Run(owner, MB_YESNOCANCEL | MB_ICONQUESTION, [&](HeadlessDisplay& d) {
    // A click on the owner only beeps; then the second button.
    d.Click({20, 100});
    // The box's first child is taken as Yes and the next one as No, and the click lands in No's
    // centre.
    HWND no = GetWindow(GetWindow(box, GW_CHILD), GW_HWNDNEXT);
    RECT r;
    GetWindowRect(no, &r);
    d.Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  });
  EXPECT_EQ(result, IDNO);
  EXPECT_FALSE(owner_enabled_while_shown);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);  // the activation went back
  // (20, 100) lies inside the owner, which the box had disabled, so no press reached it.
  EXPECT_EQ(Count(owner, WM_LBUTTONDOWN), 0);
}

TEST_F(MessageBoxTest, BoxIsCentredAndOtherWindowsStillPaint) {
  HWND other = CreateFramedWindow("Other", {10, 10, 300, 200});
  RunMessagesUntilIdle();
  RECT box_rect{};
  int idle = 0;
  // On the first idle, the hook records the box, invalidates other and moves the mouse to wake the
  // loop. The loop paints other before it waits again, and the second idle presses Enter.
  display->SetIdleHook([&](HeadlessDisplay& d) {
    if (++idle == 1) {
      GetWindowRect(GetActiveWindow(), &box_rect);
      InvalidateRect(other, nullptr, TRUE);
      MessageLog().clear();
      d.MoveMouse({0, 0});  // something to wake the loop; the paint comes first
    } else {
      d.TypeKey(VK_RETURN);
    }
  });
  EXPECT_EQ(ShowMessageBoxWindow(0, "Text", "Caption", MB_OK | MB_ICONINFORMATION), IDOK);
  EXPECT_EQ(idle, 2);
  // The box is centred on the screen, whose centre is (320, 240).
  EXPECT_NEAR((box_rect.left + box_rect.right) / 2, 320, 1);
  EXPECT_NEAR((box_rect.top + box_rect.bottom) / 2, 240, 1);
  EXPECT_EQ(Count(other, WM_PAINT), 1);  // served by the box's own loop
}

TEST_F(MessageBoxTest, SystemModalBoxDisablesEveryWindowAndGdiObjectsComeBack) {
  HWND a = CreateFramedWindow("A", {10, 10, 200, 100});
  HWND b = CreateFramedWindow("B", {300, 10, 500, 100});
  RunMessagesUntilIdle();
  GdiObjectCounts before = GetGdiObjectCounts();
  bool a_enabled = true, b_enabled = true;
  // A system-modal box without an owner still disables both top-level windows while it is shown.
  int result = Run(0, MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL, [&](HeadlessDisplay& d) {
    a_enabled = IsWindowEnabled(a);
    b_enabled = IsWindowEnabled(b);
    d.TypeKey(VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(a_enabled);
  EXPECT_FALSE(b_enabled);
  EXPECT_TRUE(IsWindowEnabled(a) && IsWindowEnabled(b));
  // Pending messages run before the GDI counts are compared, so the box must have freed every
  // object it created.
  RunMessagesUntilIdle();
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST_F(MessageBoxTest, QuitWhileShownEndsTheBoxAndReachesTheProgramLoop) {
  int result = Run(0, MB_OK, [](HeadlessDisplay& d) {
    // The mouse move wakes the box's loop so that it sees the quit message.
    PostQuitMessage(4);
    d.MoveMouse({0, 0});
  });
  // The quit ends the box with 0 and is left for the program's own loop, where GetMessage returns
  // FALSE with the exit code 4 in wParam.
  EXPECT_EQ(result, 0);
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.wParam, 4);
}
}  // namespace

// Black pixels a text makes when drawn whole in the System font, as the box draws it.
int InkOf(const std::string& text) {
  // Removes CR and LF, so the text is drawn as one line whose ink can be compared with the box's
  // wrapped text.
  std::string shown;
  for (char c : text)
    if (c != '\r' && c != '\n') shown += c;
  HDC screen = GetDC(0);
  // The low word of GetTextExtent is the width in pixels; the bitmap is that wide and 16 rows
  // high.
  int width = LOWORD(GetTextExtent(screen, shown.c_str(), static_cast<int>(shown.size())));
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, 16);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, width, 16};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TextOut(dc, 0, 0, shown.c_str(), static_cast<int>(shown.size()));
  int ink = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < width; ++x) ink += GetPixel(dc, x, y) == RGB(0, 0, 0);
  // Puts the DC's old bitmap back before deleting the new one, then frees every object created
  // here.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(0, screen);
  return ink;
}

TEST_F(MessageBoxTest, LongTextsWidenTheBoxUpToTheScreenAndBreakInsideWordsSoEveryCharacterShows) {
  const std::string path85 = "C:\\OUT\\" + std::string(78, 'W');
  struct Case {
    const char* name;
    std::string text;
    UINT style;
    bool wider_than_readable;  // the box grows past its usual width
  } cases[] = {
      {"path too long", "Path too long.\r\n" + path85, MB_OK | MB_ICONEXCLAMATION, true},
      {"path too long, no icon", "Path too long.\r\n" + path85, MB_OK, true},
      {"a path that fits once widened", "Error writing file.\r\nC:\\" + std::string(40, 'W'), MB_OK, true},
      {"a word longer than two screens", std::string(150, 'M') + " end", MB_OK | MB_ICONSTOP, true},
      {"words wrap at blanks as before",
       "The quick brown fox jumps over the lazy dog, and then again over the lazy dog, and once more.",
       MB_OK, false},
  };
  for (const Case& c : cases) {
    RECT box_rect{}, client{}, button{};
    int ink = 0;
    // The hook counts black pixels in the box's client area above the first button, starting 50
    // pixels in when there is an icon, and then presses Enter.
    display->SetIdleHook([&](HeadlessDisplay& d) {
      HWND box = GetActiveWindow();
      GetWindowRect(box, &box_rect);
      GetWindowRect(GetWindow(box, GW_CHILD), &button);
      client = {0, 0, 0, 0};
      GetClientRect(box, &client);
      POINT origin = ClientPointOnScreen(box, 0, 0);
      // The text's ink: black pixels right of the icon (which ends 48 pixels in) and above the button.
      int text_from = (c.style & MB_ICONMASK) ? 50 : 0;
      for (int y = origin.y; y < button.top; ++y)
        for (int x = origin.x + text_from; x < origin.x + client.right; ++x) ink += ScreenPixel(x, y) == RGB(0, 0, 0);
      d.TypeKey(VK_RETURN);
    });
    EXPECT_EQ(ShowMessageBoxWindow(0, c.text.c_str(), "Error", c.style), IDOK) << c.name;
    EXPECT_GE(box_rect.left, 0) << c.name;
    EXPECT_LE(box_rect.right, 640) << c.name;
    // A box more than 500 pixels wide counts as widened, and it must still stay within the
    // 640-pixel screen.
    EXPECT_EQ(box_rect.right - box_rect.left > 500, c.wider_than_readable) << c.name;
    // Equal ink means every character appears exactly once, neither clipped at the box's edge nor
    // dropped at a break.
    EXPECT_EQ(ink, InkOf(c.text)) << c.name << ": characters are cut off";
  }
}
