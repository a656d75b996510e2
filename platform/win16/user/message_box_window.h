#pragma once
// MessageBox as a real modal window in the Windows 3.1 look: caption, icon,
// text wrapped to a readable width (see message_box_text.h), a row of buttons,
// centred on the screen.
// Keyboard: Enter presses the default button, Tab and the arrow keys move it,
// Escape (and closing the window) answers IDCANCEL where there is a Cancel
// button and IDOK in a box with only OK, Y/N/A/R/I choose by mnemonic. The
// owner (every other window when system- or task-modal without an owner) is
// disabled meanwhile; the box runs its own message loop, which also serves
// the other windows.
#include "platform/win16/kernel/message_box_presenter.h"
#include "platform/win16/types.h"

int ShowMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT style);

class WindowMessageBoxPresenter : public MessageBoxPresenter {
 public:
  int Show(HWND owner, const char* text, const char* caption, UINT style) override {
    return ShowMessageBoxWindow(owner, text, caption, style);
  }
};

// Makes MessageBox show the window; start-up code calls this once the
// display is chosen.
void InstallMessageBoxWindow();
