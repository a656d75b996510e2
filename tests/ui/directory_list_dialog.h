#pragma once
// A small dialog holding the drive list (control 5) and the directory list
// (control 6) exactly as the main dialog's template makes them, with a dialog
// procedure that hands their owner-draw requests to the program's drawing
// routines; plus helpers to read items and pixels.
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

constexpr int kDriveList = 5, kDirList = 6;

// Free room of the dialog's client area below the lists, where tests draw items by hand.
constexpr RECT kHandDrawnItem{10, 240, 250, 260};

// The look both lists give an item for an action and state: highlighted when
// the state is exactly "selected" or for any focus change; the focus
// rectangle only for a focus change that gives the focus.
struct LookCase {
  UINT action, state;
  bool highlighted, focus;
};
const std::vector<LookCase>& LookCases();

class ListsTest : public UiTest {
 protected:
  void SetUp() override;

  // Creates the dialog (modeless) and lets it paint.
  HWND OpenLists();
  HWND Control(int id) const { return GetDlgItem(dlg, id); }
  // Every item text of the drive list or the directory list, in order.
  std::vector<std::string> ItemTexts(int id) const;
  LRESULT Send(int id, UINT msg, WPARAM wp = 0, LPARAM lp = 0) const { return SendDlgItemMessage(dlg, id, msg, wp, lp); }

  // A pixel of a window's client area as the screen shows it.
  COLORREF Pixel(HWND window, int x, int y) const;
  // Whether the top left `width` by `height` of bitmap `number` is shown at
  // x, y of the window's client area; rows from `first_row` to below `end_row`
  // of the window are compared (other rows may be covered by neighbours).
  bool PictureAt(HWND window, int number, int x, int y, int width, int height, int first_row, int end_row) const;
  // The rectangle DrawText gives `text` when measured on `hdc` from left, top.
  RECT MeasuredText(HDC hdc, const std::string& text, int left, int top) const;

  // Runs `draw` with the n-th heap request failing, for n = 1, 2, ... until
  // it gets through; after each run GDI objects, heap blocks and the text
  // colour of `hdc` must be as before.
  void ExpectReleasedWhenMemoryRunsOut(HDC hdc, const std::function<void()>& draw) const;

  HWND dlg = 0;
};

// A DRAWITEMSTRUCT for drawing an item by hand on `hdc` at `rect`.
DRAWITEMSTRUCT DrawRequest(HWND control, int item, UINT action, UINT state, HDC hdc, RECT rect);
