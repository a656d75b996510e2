// System metrics and colours of the Windows 3.1 default scheme on a VGA screen,
// the cursor and the beep.
#include <iterator>
#include <utility>

#include "platform/win16/gdi/device.h"
#include "platform/win16/user.h"
#include "platform/win16/user/window_system.h"

namespace {
int g_beeps = 0;
HCURSOR g_cursor = 0;
constexpr HCURSOR kArrowCursor = 1;

constexpr COLORREF kDefaultColours[] = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND: the teal desktop
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};
}  // namespace

COLORREF GetSysColor(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kDefaultColours))) return 0;
  return kDefaultColours[index];
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return ScreenSurface().width;
    case SM_CYSCREEN: return ScreenSurface().height;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 20;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
  }
}

// Only the arrow exists; the host draws the pointer.
HCURSOR LoadCursor(HINSTANCE, const char* name) { return name == IDC_ARROW ? kArrowCursor : 0; }

HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(g_cursor, cursor); }

// No sound device is driven; tests count the beeps instead.
void MessageBeep(UINT) { ++g_beeps; }

int MessageBeepCount() { return g_beeps; }
