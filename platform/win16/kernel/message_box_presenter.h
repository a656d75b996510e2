#pragma once
// MessageBox goes through a presenter: the window system installs one that shows
// a real modal window; tests install one that answers from a script and records
// what was asked. Until one is installed, the fallback writes the box to
// standard error and answers its default button.
#include "platform/win16/types.h"

class MessageBoxPresenter {
 public:
  virtual ~MessageBoxPresenter() = default;
  virtual int Show(HWND owner, const char* text, const char* caption, UINT style) = 0;
};

// Installs a presenter (nullptr restores the fallback); returns the previous one.
MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter);
MessageBoxPresenter* GetMessageBoxPresenter();
