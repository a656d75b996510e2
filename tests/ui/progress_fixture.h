#pragma once
// A progress dialog made from the stub's template with the program's dialog
// procedure, as the Extract command makes it, with both window handles set.
// Helpers read the bar's pixels, resize controls and count the texts set.
#include <map>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

class ProgressDialogTest : public UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Item(int id) const { return GetDlgItem(dialog, id); }
  // Makes a control's client area `width` pixels wide (same place and height).
  void SetItemWidth(int id, int width);
  RECT ItemClient(int id) const;

  // The bar's pixels, row by row, as the screen shows them now.
  std::vector<std::vector<COLORREF>> BarPixels() const;

  // Counts WM_SETTEXT per control id (and every other message per control id
  // and message) from now on, by subclassing controls 1 and 2.
  void SpyOnControls();
  int Received(int id, UINT message) const;

  HWND dialog = 0;
  // GDI objects alive once the dialog is up and painted.
  GdiObjectCounts gdi_with_dialog;
};

// The colours the bar is drawn in.
COLORREF Face();
COLORREF Highlight();
COLORREF HighlightText();
