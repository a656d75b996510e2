/*
 * Gives every UI test a reset window system on the headless display with installed resources, and
 * runs queued idle steps one at a time each time the display goes idle. Input helpers turn
 * characters into virtual keys and control points into screen points. Pump drains the queue the
 * way the program's loop does.
 */
#include "tests/ui/ui_fixture.h"

#include <cctype>
#include <filesystem>

#include "platform/win16/display/screenshot.h"
#include "platform/win16/user/window_system.h"
#include "resources/install_resources.h"

namespace {
struct KeyStroke {
  WORD vk;
  bool shift;
};

KeyStroke KeyFor(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  // 'c' gives key 'C' without shift and 'C' gives key 'C' with shift.
  if (std::isalpha(u)) return {static_cast<WORD>(std::toupper(u)), static_cast<bool>(std::isupper(u))};
  if (std::isdigit(u)) return {static_cast<WORD>(u), false};
  switch (c) {
    case '\\': return {VK_OEM_5, false};
    case ':': return {VK_OEM_1, true};
    case '.': return {VK_OEM_PERIOD, false};
    case '-': return {VK_OEM_MINUS, false};
    case '_': return {VK_OEM_MINUS, true};
    case ' ': return {VK_SPACE, false};
    // An unsupported character records a failure but still types a space, so the rest of the text
    // goes on.
    default: ADD_FAILURE() << "no key for '" << c << "'"; return {VK_SPACE, false};
  }
}
}  // namespace

void UiTest::SetUp() {
  display = &UseHeadlessDisplay();
  ResetWindowSystem();
  InstallResources();
  // The step is moved out and popped before it runs, so a step that calls WhenIdle or starts a
  // nested loop that goes idle finds the next step, not itself again.
  display->SetIdleHook([this](HeadlessDisplay&) {
    if (idle_steps.empty()) return;
    auto step = std::move(idle_steps.front());
    idle_steps.pop_front();
    step();
  });
  gdi_at_start = GetGdiObjectCounts();
}

void UiTest::TearDown() {
  // The hook captures this, so it is removed before the window system is reset.
  display->SetIdleHook(nullptr);
  ResetWindowSystem();
  EXPECT_EQ(IdleStepsLeft(), 0u) << "the test queued steps that never ran";
}

void UiTest::AddExampleDrives() {
  drives.AddDrive('C', DriveKind::Fixed, "SYSTEM");
  drives.AddDrive('A', DriveKind::Removable);
  drives.AddEmptyDrive('D', DriveKind::CdRom);
  drives.AddDrive('F', DriveKind::Remote, std::nullopt, "\\\\SERVER\\SHARE");
}

bool UiTest::Pump(HWND dialog) {
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    // WM_QUIT is taken and the pump stops at once; later messages stay queued.
    if (msg.message == WM_QUIT) return false;
    // With no dialog, every message goes straight to translation and dispatch.
    if (dialog && IsDialogMessage(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return true;
}

void UiTest::DoubleClick(POINT screen) {
  display->Click(screen);
  display->Click(screen);
}

void UiTest::TypeText(std::string_view text) {
  for (char c : text) {
    KeyStroke k = KeyFor(c);
    if (k.shift) display->TypeKeyWith(VK_SHIFT, k.vk);
    else display->TypeKey(k.vk);
  }
}

POINT UiTest::At(HWND dialog, int id, int x, int y) const {
  POINT pt{x, y};
  // Converted from the control's client area, not the dialog's.
  ClientToScreen(GetDlgItem(dialog, id), &pt);
  return pt;
}

POINT UiTest::CentreOf(HWND dialog, int id) const {
  RECT r;
  GetClientRect(GetDlgItem(dialog, id), &r);
  // Halves are truncated: a client area 75 pixels wide gives x 37.
  return At(dialog, id, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

std::string UiTest::Screenshot(const std::string& name) const {
  std::filesystem::path dir = std::filesystem::path(VORPA_BUILD_DIR) / "gallery" / "ui";
  std::filesystem::create_directories(dir);
  std::string path = (dir / (name + ".png")).string();
  // A failed save only fails the expectation; the path is still returned.
  EXPECT_TRUE(SaveScreenshot(path.c_str())) << path;
  return path;
}

std::string UiTest::WindowText(HWND hwnd) const {
  // GetWindowText truncates longer texts to 255 characters plus the terminator.
  char text[256] = {};
  GetWindowText(hwnd, text, sizeof text);
  return text;
}

void UiTest::ExpectGdiObjectsAsAtStart() const {
  EXPECT_EQ(GetGdiObjectCounts(), gdi_at_start) << "GDI objects were left behind";
}
