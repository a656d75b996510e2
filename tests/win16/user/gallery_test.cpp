// Screenshots of the window system's look, written under the build directory
// (gallery/) for people to look at; each also checks a few telling pixels.
#include <filesystem>
#include <string>

#include "platform/win16/display/screenshot.h"
#include "platform/win16/gdi/device.h"
#include "platform/win16/user/message_box_window.h"
#include "tests/win16/user/user_fixture.h"

namespace {
// Creates the gallery folder under the build directory on each call and returns the full file name
// for a screenshot. create_directories does nothing if the folder already exists.
std::string GalleryPath(const char* name) {
  std::filesystem::path dir = std::filesystem::path(VORPA_BUILD_DIR) / "gallery";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// An empty subclass that gives these tests their own suite name over the shared UserTest fixture.
class GalleryTest : public UserTest {};

TEST_F(GalleryTest, CaptionedWindowsOnTheDesktop) {
  HWND back = CreateFramedWindow("Inactive Window", {40, 40, 340, 240});
  HWND front = CreateFramedWindow("Vorpa Self Extractor", {200, 150, 560, 400});
  CreateChild(front, 1, {20, 20, 200, 60}, WS_BORDER);
  RunMessagesUntilIdle();
  ASSERT_TRUE(SaveScreenshot(GalleryPath("captioned_window.png").c_str()));
  EXPECT_EQ(ScreenPixel(5, 5), RGB(0, 128, 128));               // the teal desktop
  // front was created last and is active, so its caption at (380, 160) has the active colour,
  // while back's caption at (100, 50) has the inactive one.
  EXPECT_EQ(ScreenPixel(380, 160), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(ScreenPixel(100, 50), GetSysColor(COLOR_INACTIVECAPTION));
  EXPECT_EQ(ScreenPixel(200, 150), RGB(0, 0, 0));               // outer frame line
  EXPECT_EQ(ScreenPixel(202, 200), GetSysColor(COLOR_ACTIVECAPTION));  // modal frame band
  EXPECT_EQ(ScreenPixel(300, 300), RGB(255, 255, 255));         // client background
  EXPECT_EQ(ScreenPixel(208, 158), GetSysColor(COLOR_BTNFACE));  // system-menu box
  (void)back;
}

// Each box runs its own modal loop. The idle hook fires when that loop waits, saves the
// screenshot, checks the caption and the left frame band of the active window, and presses Enter,
// so ShowMessageBoxWindow returns and the next kind follows.
TEST_F(GalleryTest, EachMessageBoxKind) {
  struct Kind {
    const char* file;
    UINT style;
    const char* text;
    const char* caption;
  } kinds[] = {
      {"message_box_exclamation_ok.png", MB_ICONEXCLAMATION | MB_OK, "This is not a valid archive file", "Error"},
      {"message_box_question_yesnocancel.png", MB_ICONQUESTION | MB_YESNOCANCEL,
       "C:\\WINDOWS\\TEMP\\README.TXT exists. Overwrite?", "File Exists"},
      {"message_box_information_ok.png", MB_ICONINFORMATION | MB_OK,
       "This is not a valid directory name.", "Invalid directory"},
      {"message_box_stop_systemmodal.png", MB_ICONSTOP | MB_OK | MB_SYSTEMMODAL,
       "Exception EInOutError in\nmodule VORPA.EXE at 0001:02A4.\nThe disk is full and the "
       "remaining files of the archive cannot be written to the target directory.\n",
       "Application Error"},
      {"message_box_okcancel.png", MB_OKCANCEL, "Extract the archive now?", "Vorpa"},
      {"message_box_yesno.png", MB_YESNO | MB_ICONQUESTION, "Create the directory?", "Create Directory"},
      {"message_box_long_path.png", MB_OK | MB_ICONEXCLAMATION,
       "Path too long.\r\nC:\\OUT\\SOURCES\\VORPA\\PLATFORM\\WIN16\\USER\\MESSAGE_BOX_WINDOW_AND_ITS_TEXT_LAYOUT.CPP",
       "Error"},
  };
  // Each box is shown with this window as its owner.
  HWND owner = CreateFramedWindow("Vorpa Self Extractor", {120, 80, 520, 400});
  RunMessagesUntilIdle();
  for (const Kind& k : kinds) {
    // The hook is replaced on each pass. It captures k by reference, which stays valid because the
    // box's loop runs within the same iteration.
    display->SetIdleHook([&](HeadlessDisplay& d) {
      EXPECT_TRUE(SaveScreenshot(GalleryPath(k.file).c_str())) << k.file;
      RECT r;
      GetWindowRect(GetActiveWindow(), &r);
      EXPECT_EQ(ScreenPixel(r.left + 40, r.top + 10), GetSysColor(COLOR_ACTIVECAPTION)) << k.file;
      EXPECT_EQ(ScreenPixel(r.left + 1, r.top + 40), GetSysColor(COLOR_ACTIVECAPTION)) << k.file;
      d.TypeKey(VK_RETURN);
    });
    ShowMessageBoxWindow(owner, k.text, k.caption, k.style);
  }
}
}  // namespace
