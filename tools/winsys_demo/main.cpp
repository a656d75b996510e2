// A small window-system demo: one captioned window with a push area. A click
// on the area writes where it landed to the file named on the command line
// and ends the program; closing the window ends it without writing.
#include <cstdio>

#include "platform/win16/gdi.h"
#include "platform/win16/user.h"

namespace {
const char* g_report_path = nullptr;
constexpr RECT kPushArea{40, 40, 260, 120};

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT area = kPushArea;
  FrameRect(hdc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SetBkMode(hdc, TRANSPARENT);
  DrawText(hdc, "Click here", -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  EndPaint(hwnd, &ps);
}

void ReportClick(POINT client) {
  POINT screen = client;
  ClientToScreen(GetActiveWindow(), &screen);
  if (FILE* f = std::fopen(g_report_path, "w")) {
    std::fprintf(f, "clicked at %d,%d\n", screen.x, screen.y);
    std::fclose(f);
  }
}

LRESULT DemoProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_LBUTTONDOWN: {
      POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
      if (!PtInRect(&kPushArea, pt)) return 0;
      ReportClick(pt);
      DestroyWindow(hwnd);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s REPORT-FILE\n", argv[0]);
    return 2;
  }
  g_report_path = argv[1];
  WNDCLASS wc;
  wc.lpfnWndProc = DemoProc;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "WinsysDemo";
  RegisterClass(&wc);
  int width = 312, height = 200;
  CreateWindow("WinsysDemo", "Vorpa Demo", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
               (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
               width, height, 0, 0, 0, nullptr);
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return static_cast<int>(msg.wParam);
}
