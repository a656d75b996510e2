#pragma once
// The presenter in force until the window system installs its own: the box is
// written to standard error (text converted to UTF-8) and answered with its
// default button, so a program without a display still reports and goes on.
#include "platform/win16/kernel/message_box_presenter.h"

class StderrMessageBoxPresenter : public MessageBoxPresenter {
 public:
  int Show(HWND owner, const char* text, const char* caption, UINT style) override;
};
