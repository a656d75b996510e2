/*
 * Points MessageBox at one presenter object that lives for the whole program.
 */
#include "platform/win16/user/message_box_window.h"

void InstallMessageBoxWindow() {
  static WindowMessageBoxPresenter presenter;
  SetMessageBoxPresenter(&presenter);
}
