#pragma once
// MessageBox as a dialog in the Windows 3.1 look: a template made when the box
// is asked for, of the icon (an SS_ICON static), the text (a static, wrapped
// to a readable width, see message_box_text.h) and a row of push buttons, run
// by the dialog manager's modal loop and keyboard, centred on the screen.
// Escape (and closing the box) answers IDCANCEL where there is a Cancel button
// and IDOK in a box with only OK; Y/N/A/R/I choose by mnemonic. The owner
// (every other window when system- or task-modal without an owner) is
// disabled meanwhile.
#include "platform/win16/kernel/message_box_presenter.h"
#include "platform/win16/types.h"

int ShowMessageBoxDialog(HWND owner, const char* text, const char* caption, UINT style);

class DialogMessageBoxPresenter : public MessageBoxPresenter {
 public:
  int Show(HWND owner, const char* text, const char* caption, UINT style) override {
    return ShowMessageBoxDialog(owner, text, caption, style);
  }
};

// Makes MessageBox show the dialog; start-up code calls this once the
// display is chosen.
void InstallMessageBoxDialog();
