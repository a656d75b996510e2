// MessageBox dispatch: the installed presenter shows the box, else the
// standard-error fallback.
#include "platform/win16/kernel/message_box_presenter.h"
#include "platform/win16/kernel/stderr_message_box_presenter.h"
#include "platform/win16/user.h"

namespace {
// The installed presenter. While it is null, MessageBox uses the standard-error fallback.
MessageBoxPresenter* g_presenter = nullptr;
}  // namespace

MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter) {
  MessageBoxPresenter* previous = g_presenter;
  g_presenter = presenter;
  return previous;
}

MessageBoxPresenter* GetMessageBoxPresenter() { return g_presenter; }

int MessageBox(HWND owner, const char* text, const char* caption, UINT style) {
  // Built on the first MessageBox call and kept for the rest of the program, so a box can be shown
  // even if no presenter is ever installed.
  static StderrMessageBoxPresenter fallback;
  MessageBoxPresenter* presenter = g_presenter ? g_presenter : &fallback;
  return presenter->Show(owner, text, caption, style);
}
