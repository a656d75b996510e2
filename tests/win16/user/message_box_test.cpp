// The message box window answered by injected keys and clicks.
#include "platform/win16/gdi/device.h"
#include "platform/win16/user/message_box_window.h"
#include "tests/win16/user/user_fixture.h"

namespace {
class MessageBoxTest : public UserTest {
 protected:
  // Runs a box; when its loop first waits, `answer` injects the user's input.
  int Run(HWND owner, UINT style, std::function<void(HeadlessDisplay&)> answer) {
    bool answered = false;
    display->SetIdleHook([&](HeadlessDisplay& d) {
      if (answered) return;
      answered = true;
      box = GetActiveWindow();
      owner_enabled_while_shown = owner ? IsWindowEnabled(owner) != FALSE : true;
      answer(d);
    });
    int result = ShowMessageBoxWindow(owner, "Overwrite the file?", "File Exists", style);
    display->SetIdleHook(nullptr);
    return result;
  }
  HWND box = 0;
  bool owner_enabled_while_shown = true;
};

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
    EXPECT_FALSE(IsWindow(box)) << c.name;
  }
}

TEST_F(MessageBoxTest, ClickOnAButtonAnswersAndTheOwnerIsDisabledMeanwhile) {
  HWND owner = CreateFramedWindow("Owner", {10, 10, 300, 200});
  RunMessagesUntilIdle();
  int result = Run(owner, MB_YESNOCANCEL | MB_ICONQUESTION, [&](HeadlessDisplay& d) {
    // A click on the owner only beeps; then the second button.
    d.Click({20, 100});
    HWND no = GetWindow(GetWindow(box, GW_CHILD), GW_HWNDNEXT);
    RECT r;
    GetWindowRect(no, &r);
    d.Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  });
  EXPECT_EQ(result, IDNO);
  EXPECT_FALSE(owner_enabled_while_shown);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);  // the activation went back
  EXPECT_EQ(Count(owner, WM_LBUTTONDOWN), 0);
}

TEST_F(MessageBoxTest, BoxIsCentredAndOtherWindowsStillPaint) {
  HWND other = CreateFramedWindow("Other", {10, 10, 300, 200});
  RunMessagesUntilIdle();
  RECT box_rect{};
  int idle = 0;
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
  int result = Run(0, MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL, [&](HeadlessDisplay& d) {
    a_enabled = IsWindowEnabled(a);
    b_enabled = IsWindowEnabled(b);
    d.TypeKey(VK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(a_enabled);
  EXPECT_FALSE(b_enabled);
  EXPECT_TRUE(IsWindowEnabled(a) && IsWindowEnabled(b));
  RunMessagesUntilIdle();
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST_F(MessageBoxTest, QuitWhileShownEndsTheBoxAndReachesTheProgramLoop) {
  int result = Run(0, MB_OK, [](HeadlessDisplay& d) {
    PostQuitMessage(4);
    d.MoveMouse({0, 0});
  });
  EXPECT_EQ(result, 0);
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.wParam, 4);
}
}  // namespace
